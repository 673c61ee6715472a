// tovrin-tool json ...: the game's own JSON reader and writer from the command line.

#include <iostream>
#include <iterator>
#include <string>

#include "app/tool/ToolCommand.h"
#include "progress/Json.h"

namespace tovrin::tool {
namespace {

int RunReformat(ToolInvocation& call) {
    if (!call.args.empty()) {
        call.err << "tovrin-tool json reformat: unexpected argument '" << call.args[0] << "'\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(call.in)),
                           std::istreambuf_iterator<char>());
    call.out << Json::Serialize(Json::Deserialize(text)) << "\n";
    return 0;
}

const ToolCommandRegistration reformat{
    {{"json", "reformat"},
     "json reformat < FILE",
     "Reads JSON text on standard input with the game's own reader and prints it as the game\n"
     "writes it: compact, keys in their order, \\u escapes outside printable ASCII, numbers\n"
     "without a decimal point read as 64-bit integers (0 when they do not parse, so 1e5 is\n"
     "0). Text that does not read prints null.\n",
     RunReformat}};

}  // namespace
}  // namespace tovrin::tool
