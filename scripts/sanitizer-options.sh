# The sanitizers' run-time options, sourced by sanitize.sh and sanitize-window.sh. The first
# report of either sanitizer ends the run; the leak reports that belong to the system's and
# Qt's libraries alone are suppressed in lsan.supp, each with its reason.

# The tests run offscreen, on Qt alone: every check, strict string checks among them.
offscreen_asan_options="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
# A window on an X server loads the system's keyboard library (libxkbcommon-x11), which hands
# strndup a name with no NUL within the length it gives, as strndup allows; strict string
# checks stop the program there, before its window opens. The window keeps every other check.
window_asan_options="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=1"
