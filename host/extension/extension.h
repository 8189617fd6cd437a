/* The interface between the host runtime and a native extension library. Plain C; no exception crosses it.
 *
 * A library exports one symbol, nxl_load. The host calls it once with its services and gets the library's function
 * table. It then calls the table's entries one at a time, on its user-interface thread. While an entry runs it may use
 * the services, and through run_command be entered again.
 */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NXL_INTERFACE_VERSION 5000
#define NXL_LOAD_SYMBOL "nxl_load"
#define NXL_WINDOW_TITLE_SIZE 64

/* A numbered block of the host's memory; 0 is none. */
typedef uint32_t NxlHandle;
/* A window of the host; 0 is none. */
typedef int32_t NxlWindow;

#pragma pack(push, 1)

typedef struct NxlValue {
    char type; /* C character, N number, I integer, L logical; any other letter has no content here */
    char padding;
    int16_t width;   /* display width */
    uint32_t length; /* bytes of a text, decimals of a number, 1 or 0 for a logical */
    int32_t integer;
    double real;
    int64_t currency;
    NxlHandle handle; /* the bytes of a text, without a terminator */
    uint32_t object;
} NxlValue;

/* A variable or an array passed by reference, or with subscripts one of its elements. Valid during its call. */
typedef struct NxlLocator {
    char type; /* R */
    char padding;
    int16_t scope;
    int16_t name_index;
    int16_t offset;
    int16_t subscript_count;
    int32_t subscript1; /* 32 bits, since an array may have more rows than 16 can count */
    int32_t subscript2;
} NxlLocator;

typedef union NxlParameter {
    NxlValue value;
    NxlLocator locator;
} NxlParameter;

/* The count is followed by that many parameters; nxl_parameters finds them. */
typedef struct NxlParameterBlock {
    int16_t count;
} NxlParameterBlock;

typedef void (*NxlFunction)(NxlParameterBlock* block);

typedef struct NxlEntry {
    const char* name;
    NxlFunction function;
    int16_t parameter_count;
    const char* parameter_types; /* a letter each: C character, N numeric, R by reference, ? any */
} NxlEntry;

typedef struct NxlTable {
    const struct NxlTable* next;
    int16_t entry_count;
    const NxlEntry* entries;
} NxlTable;

#pragma pack(pop)

static inline NxlParameter* nxl_parameters(NxlParameterBlock* block)
{
    return (NxlParameter*)(block + 1);
}

enum NxlArrayMeasure { NXL_ARRAY_ELEMENTS, NXL_ARRAY_ROWS, NXL_ARRAY_COLUMNS };

/* Unless said otherwise, a service that answers an int answers 0 or the host's error number, negated. */
typedef struct NxlServices {
    /* The result of the running call; without one it is true. A text's handle passes to the host. */
    void (*answer_integer)(int32_t value, int width);
    void (*answer_logical)(int flag);
    void (*answer_number)(double value, int width, int decimals);
    void (*answer_text)(NxlHandle text, uint32_t length);
    void (*answer_value)(const NxlValue* value);

    /* Copies the value; the library still owns its handle. */
    int (*store)(const NxlLocator* target, const NxlValue* value);
    /* A loaded text comes in a new handle, which the library frees. */
    int (*load)(const NxlLocator* source, NxlValue* value);
    /* -1 when the variable is no array. An array of one dimension has 0 columns. */
    int32_t (*array_length)(int name_index, enum NxlArrayMeasure measure);
    /* Non-zero when found. */
    int (*find_variable)(int name_index, int scope, NxlLocator* found);
    int (*run_command)(const char* statement);

    /* Zero-filled; 0 when there is no memory. The host frees the handles of a call's parameters. */
    NxlHandle (*allocate)(uint32_t size);
    void (*release)(NxlHandle handle);
    void (*lock)(NxlHandle handle);
    void (*unlock)(NxlHandle handle);
    /* Null for a dead handle. Valid until the handle is resized or released. */
    char* (*contents)(NxlHandle handle);
    /* 1 on success; a locked handle cannot be resized. */
    int (*resize)(NxlHandle handle, uint32_t size);

    NxlWindow (*main_window)(void);
    NxlWindow (*top_window)(void);
    /* The window's handle in the platform layer. */
    int32_t (*system_window)(NxlWindow window);
    /* Row first, then column, within the window on top; 0 or less when the pointer is elsewhere. */
    void (*mouse_position)(int32_t position[2]);
    void (*window_title)(NxlWindow window, char title[NXL_WINDOW_TITLE_SIZE]);
    /* The oldest key that a keyboard command put in, or 0. It never takes a key that the user typed. */
    int (*read_key)(void);
} NxlServices;

/* Answers the table and stores NXL_INTERFACE_VERSION. The services outlive the library. */
typedef const NxlTable* (*NxlLoad)(const NxlServices* services, int32_t* interface_version);

#ifdef __cplusplus
}
static_assert(sizeof(NxlParameter) == 36);
#endif
