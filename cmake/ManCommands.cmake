# Writes the COMMANDS section of reshaper-cli's manual page, for help2man's --include: every
# command that "reshaper-cli --help" lists, each with its own --help as the program prints it.
# usage: cmake -DCLI=path/to/reshaper-cli -DOUT=commands.h2m -P ManCommands.cmake

execute_process(COMMAND "${CLI}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed (${status})")
endif()

# Roff reads a backslash as an escape and a line starting with . or ' as a request.
function(roff_text text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

string(REGEX REPLACE "^.*\nCommands:\n" "" listed "${help}")
string(REGEX REPLACE "\n\n.*$" "" listed "${listed}")
string(REGEX MATCHALL "(^|\n)  [a-z][a-z-]*" names "${listed}")
if(NOT names)
  message(FATAL_ERROR "No commands found in the help of ${CLI}")
endif()

set(section "[COMMANDS]\nEach command's own help, as \\fBreshaper\\-cli\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR prints it.\n")
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  execute_process(COMMAND "${CLI}" ${name} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} ${name} --help failed (${status})")
  endif()
  roff_text("${text}" text)
  string(APPEND section ".SS ${name}\n.nf\n${text}.fi\n")
endforeach()
file(WRITE "${OUT}" "${section}")
