#pragma once
// Numbered-placeholder formatting as the framework's messages use it: "{0}", "{1}", ...
// replaced by the arguments; "{{" and "}}" stand for literal braces. A placeholder whose
// number has no argument, or that is not well formed, is left in the text as written, so a
// faulty log format never turns into a failure of the code that logs.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tovrin {

/// One argument of FormatText, already turned into its text. Numbers print in their shortest
/// exact form (1, 0.5, 12.25), booleans as "True"/"False", a null C string as the empty text.
class FormatArg {
  public:
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(const char* text) : text_(text ? text : "") {}
    FormatArg(bool value) : text_(value ? "True" : "False") {}
    FormatArg(char value) : text_(1, value) {}
    template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    FormatArg(Integer value) : text_(std::to_string(value)) {}
    FormatArg(double value);
    FormatArg(float value);

    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

/// Replaces each "{n}" of `format` by the text of args[n]; see the file comment for braces.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

/// The same over arguments that are already texts.
std::string FormatTexts(std::string_view format, std::span<const std::string> args);

/// Shortest text that reads back as the same value ("0.1", "3", "1e+30").
std::string FloatText(double value);
std::string FloatText(float value);

}  // namespace tovrin
