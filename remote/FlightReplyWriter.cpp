/*
 * Builds the reply text by plain string appending, without a JSON library. Write lays out the
 * fixed envelope, and for each summary element FlightRowText::Join first flattens the pairs into
 * row text, which JsonString then quotes and escapes. Names and values thus go through two layers,
 * and only the outer JSON one has escapes.
 */
#include "remote/FlightReplyWriter.h"

#include "engine/core/Hex.h"

namespace tovrin {

std::string FlightReplyWriter::JsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be
                // negative, pass this test and be escaped as control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    engine::AppendHexByte(out, static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string FlightReplyWriter::Write(const FlightReplyContent& content) {
    std::string out = "{\"status\":\"ok\",\"timestamp\":" + std::to_string(content.timestamp) +
                      ",\"result\":{\"flight\":" + std::to_string(content.flight) +
                      ",\"lastUpdateHash\":" + JsonString(content.lastUpdateHash) +
                      ",\"summaryData\":[\n";
    for (std::size_t i = 0; i < content.summaryData.size(); ++i) {
        const FlightReplyElement& element = content.summaryData[i];
        out += "{\"dataType\":";
        out += JsonString(element.dataType);
        out += ",\"dataValue\":";
        out += JsonString(FlightRowText::Join(element.pairs));
        // JSON allows no comma after the last element, so of three elements those at 0 and 1 get
        // one and 2 does not.
        out += i + 1 < content.summaryData.size() ? "},\n" : "}\n";
    }
    out += "]}}\n";
    return out;
}

}  // namespace tovrin
