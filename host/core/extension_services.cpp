#include "host/core/extension_services.h"

#include "host/core/errors.h"
#include "host/core/frontend.h"
#include "host/core/memory_handles.h"
#include "host/core/statement.h"

#include <array>
#include <utility>

namespace host {

namespace {

constexpr size_t most_parameters = 26;
constexpr int16_t default_width = 10;

MemoryHandles handles;

NxlValue record_of(const Value& value)
{
    NxlValue record{.type = value.type_letter(), .width = default_width};
    if (value.is_logical()) {
        record.length = value.logical();
    } else if (value.is_number()) {
        record.real = value.number();
    } else if (value.is_text()) {
        record.length = static_cast<uint32_t>(value.text().size());
        record.handle = handles.add(value.text());
    }
    return record;
}

Value value_of(const NxlValue& record)
{
    switch (record.type) {
    case 'L': return record.length != 0;
    case 'I': return record.integer;
    case 'N': return record.real;
    case 'C': {
        const std::string* bytes = handles.find(record.handle);
        return bytes ? bytes->substr(0, record.length) : std::string();
    }
    default: return null;
    }
}

/// One call into a library. A parameter's position is its index in the name table.
class Call {
public:
    explicit Call(const Args& args) : args_(args), outer_(std::exchange(innermost, this))
    {
        block_.header.count = static_cast<int16_t>(args.count());
        for (size_t position = 1; position <= args.count(); ++position) {
            NxlParameter& parameter = block_.parameters[position - 1] = {};
            if (args.variable(position))
                parameter.locator = {.type = 'R', .name_index = static_cast<int16_t>(position)};
            else
                parameter.value = record_of(args[position]);
        }
    }

    ~Call()
    {
        for (size_t index = 0; index < args_.count(); ++index) {
            if (block_.parameters[index].value.type == 'C')
                handles.take(block_.parameters[index].value.handle);
        }
        innermost = outer_;
    }

    Value run(NxlFunction function)
    {
        function(&block_.header);
        return std::move(result_);
    }

    static void answer(Value result)
    {
        if (innermost)
            innermost->result_ = std::move(result);
    }

    static Value* variable(int name_index)
    {
        return innermost ? innermost->args_.variable(static_cast<size_t>(name_index)) : nullptr;
    }

private:
    struct Block {
        NxlParameterBlock header;
        std::array<NxlParameter, most_parameters> parameters;
    };
    static_assert(offsetof(Block, parameters) == sizeof(NxlParameterBlock));

    static inline Call* innermost = nullptr;

    const Args& args_;
    Call* outer_;
    Block block_;
    Value result_ = true;
};

int negated(ErrorCode code)
{
    return -static_cast<int>(code);
}

/// Hands what the locator names to the work, and answers 0 or the negated error.
template<class Work>
int with_located(const NxlLocator& locator, const Work& work)
{
    Value* value = Call::variable(locator.name_index);
    if (!value)
        return negated(ErrorCode::variable_not_found);
    if (locator.subscript_count > 0) {
        Array* array = value->array();
        if (!array)
            return negated(ErrorCode::not_an_array);
        const auto row = static_cast<size_t>(locator.subscript1);
        const auto column = static_cast<size_t>(locator.subscript2);
        value = locator.subscript_count == 1 ? array->find(row) : array->find(row, column);
        if (!value)
            return negated(ErrorCode::bad_subscript);
    }
    try {
        work(*value);
    } catch (const std::bad_alloc&) {
        return negated(ErrorCode::no_memory_handle);
    }
    return 0;
}

void answer_text(NxlHandle handle, uint32_t length)
{
    std::string text = handles.take(handle);
    text.resize(std::min<size_t>(length, text.size()));
    Call::answer(std::move(text));
}

void answer_value(const NxlValue* record)
{
    if (record->type == 'C')
        answer_text(record->handle, record->length);
    else
        Call::answer(value_of(*record));
}

int store(const NxlLocator* target, const NxlValue* record)
{
    return with_located(*target, [=](Value& value) { value = value_of(*record); });
}

int load(const NxlLocator* source, NxlValue* record)
{
    return with_located(*source, [=](const Value& value) { *record = record_of(value); });
}

int32_t array_length(int name_index, NxlArrayMeasure measure)
{
    const Value* variable = Call::variable(name_index);
    const Array* array = variable ? variable->array() : nullptr;
    if (!array)
        return -1;
    if (measure == NXL_ARRAY_ELEMENTS)
        return static_cast<int32_t>(array->size());
    return static_cast<int32_t>(measure == NXL_ARRAY_ROWS ? array->rows() : array->columns());
}

int find_variable(int name_index, int /*scope*/, NxlLocator* found)
{
    if (!Call::variable(name_index))
        return 0;
    *found = {.type = 'R', .name_index = static_cast<int16_t>(name_index)};
    return 1;
}

int run_command(const char* statement)
{
    int outcome = negated(ErrorCode::internal);
    run_guarded([&] { outcome = -execute_quietly(statement); });
    return outcome;
}

NxlHandle allocate(uint32_t size)
try {
    return handles.add(std::string(size, '\0'));
} catch (const std::bad_alloc&) {
    return 0;
}

char* contents(NxlHandle handle)
{
    std::string* bytes = handles.find(handle);
    return bytes ? bytes->data() : nullptr;
}

int resize(NxlHandle handle, uint32_t size)
try {
    return handles.resize(handle, size);
} catch (const std::bad_alloc&) {
    return 0;
}

void mouse_position(int32_t position[2])
{
    const auto pointer = desktop().pointer();
    position[0] = pointer.y;
    position[1] = pointer.x;
}

void window_title(NxlWindow window, char title[NXL_WINDOW_TITLE_SIZE])
{
    title[desktop().window_title(window).copy(title, NXL_WINDOW_TITLE_SIZE - 1)] = '\0';
}

} // namespace

const NxlServices& extension_services()
{
    static constexpr NxlServices services = {
        .answer_integer = [](int32_t value, int) { Call::answer(value); },
        .answer_logical = [](int flag) { Call::answer(flag != 0); },
        .answer_number = [](double value, int, int) { Call::answer(value); },
        .answer_text = answer_text,
        .answer_value = answer_value,
        .store = store,
        .load = load,
        .array_length = array_length,
        .find_variable = find_variable,
        .run_command = run_command,
        .allocate = allocate,
        .release = [](NxlHandle handle) { handles.take(handle); },
        .lock = [](NxlHandle handle) { handles.set_locked(handle, true); },
        .unlock = [](NxlHandle handle) { handles.set_locked(handle, false); },
        .contents = contents,
        .resize = resize,
        .main_window = [] { return desktop().main_window(); },
        .top_window = [] { return desktop().top_window(); },
        .system_window = [](NxlWindow window) { return window; },
        .mouse_position = mouse_position,
        .window_title = window_title,
        .read_key = read_key,
    };
    return services;
}

Value call_entry_point(NxlFunction function, const Args& args)
{
    if (args.count() <= most_parameters)
        return Call(args).run(function);
    raise_error(ErrorCode::bad_argument);
    return {};
}

size_t live_memory_handles()
{
    return handles.live_count();
}

} // namespace host
