# Writes OUTPUT, the definition of AddAllSignals(), with one line for each `struct X : Signal<...>` that stands at
# namespace scope in a header under SOURCE. Generated, so that no signal can be left out.

file(GLOB_RECURSE headers RELATIVE ${SOURCE} ${SOURCE}/*.hpp)
foreach(header IN LISTS headers)
    file(READ ${SOURCE}/${header} text)
    string(REGEX MATCHALL "\nstruct [A-Za-z0-9]+( final)?[ \n]+: Signal<" declarations "${text}")
    if(declarations)
        string(APPEND includes "#include \"${header}\"\n")
        string(REGEX MATCHALL "\nnamespace od[a-z:]* {" namespaces "${text}")
        list(GET namespaces -1 namespace)
        string(REGEX MATCH "od[a-z:]*" namespace "${namespace}")
    endif()
    foreach(declaration IN LISTS declarations)
        string(REGEX MATCH "[A-Z][A-Za-z0-9]*" name "${declaration}")
        string(APPEND rows "    AddSignal(table, \"${name}\", EventOf<${namespace}::${name}>());\n")
    endforeach()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#include "driver/signal_payloads.hpp"
@includes@
void od::drive::AddAllSignals(SignalTable& table) {
@rows@}
]])
