#!/bin/sh
# Runs PROGRAM with the words help2man gives it (--help, --version) and writes its usage lines the
# way help2man reads a synopsis: "Usage:" for the first, "  or:" before each further one.
# usage: help_for_help2man.sh PROGRAM WORDS...
program=$1
shift
"$program" "$@" | sed -e 's/^usage: /Usage: /' -e 's/^       \(reshaper[a-z-]*\) /  or:  \1 /'
