#pragma once

namespace forms {

/// Lets ui::open_form() open the application's forms by their names.
void register_forms();

} // namespace forms
