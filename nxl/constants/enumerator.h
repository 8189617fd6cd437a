// Every constant of qv_nxl is listed once in this folder, as a row X(name, value) of a list macro. Each header turns
// its lists into an enum, which any layer may use; the library turns the same lists into entries of its table.
#pragma once

/// A row may end with the display width of its host function, which the enum has no use for.
#define NXL_ENUMERATOR(name, value, ...) name = (value),
