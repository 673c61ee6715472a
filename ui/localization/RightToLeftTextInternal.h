#pragma once
// Internal to ui/localization: LocalizationUpdateText lays out Arabic texts through it.
//
// RightToLeftText: an Arabic text laid out for a left-to-right renderer. The characters are
// reversed, but what must still read left to right stays whole: placeholders ("{0}"), rich-
// text tags ("<b>", "<color=#fff>"), and runs of ASCII digits. Brackets are mirrored so that
// "(" still opens what follows it on screen, and each tag pair is swapped so that an opening
// tag still comes before its closing tag.
//
//   Reverse("abc {0} (12)")  ==  "(12) {0} cba"
//   Reverse("<b>abc</b>d")   ==  "d<b>cba</b>"

#include <string>
#include <string_view>

namespace tovrin {

class RightToLeftText {
  public:
    RightToLeftText() = delete;

    /// `text` (UTF-8) reversed as the file comment describes.
    static std::string Reverse(std::string_view text);
};

}  // namespace tovrin
