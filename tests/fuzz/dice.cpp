#include "tests/fuzz/dice.h"

namespace fuzz {

namespace {

constexpr std::string_view numbers[] = {
    "-1",
    "-2",
    "-7",
    "0.5",
    "-0.5",
    "1.999",
    "13",
    "16",
    "32",
    "36",
    "44",
    "64",
    "100",
    "255",
    "256",
    "1000",
    "32767",
    "32768",
    "-32769",
    "65535",
    "65536",
    "16777215",
    "2147483646",
    "2147483647",
    "2147483648",
    "-2147483647",
    "-2147483648",
    "4294967295",
    "4294967296",
    "9007199254740993",
    "9223372036854775808",
    "-9223372036854775808",
    "1e15",
    "3e38",
    "1e300",
    "-1e300",
    "1.7e308",
    "1e-30",
    "1e-300",
};

constexpr std::string_view texts[] = {
    "",
    " ",
    "a",
    ",",
    "=",
    "\"",
    ".",
    "-",
    "/",
    "\\",
    "(",
    ")",
    "T",
    "F",
    "C",
    "N",
    "L",
    "D",
    "value",
    "name",
    "Arial",
    "Hello, world",
    "a,b,,c",
    "key=data",
    "\"quoted\"",
    "255,128,0",
    "12/31/2008",
    "12/31/9999",
    "01/01/0001",
    "12:34:56",
    "00",
    "FFFFFFFF",
    "0000C07F",
    "FFFFFFFFFFFFFF7F",
    "D8070C0003001F0017003B003B00E703",
    "{557CF400-1A04-11D3-9A73-0000F81EF32E}",
    "C:\\a\\b.txt",
    "http://me:word@host:80/a?b#c",
    "splash.bmp",
    "hello.txt",
    "Inis\\app.dbf",
    "one/mtwo/j//",
    "int",
    "char",
    "DWORD",
    "\xC3\xA9\xE2\x82\xAC",
    "\xFF\xC3",
    " default",
    " resetDirty",
    "this.click()",
    "this.value = 1",
    "this.setfocus()",
    "form.release()",
    "doevents",
};

} // namespace

std::string Dice::number()
{
    return one_in(2) ? std::to_string(below(one_in(2) ? 4 : 12)) : std::string(pick(numbers));
}

std::string Dice::text()
{
    std::string text = one_in(5) ? number() : std::string(pick(texts));
    return one_in(5) ? text + this->text() : text;
}

} // namespace fuzz
