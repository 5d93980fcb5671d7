#!/usr/bin/env bash
# Prints the window's accessible tree as a screen reader reads it over AT-SPI: the program
# runs under Xvfb with a private D-Bus session and accessibility bus, everything is shut
# down afterwards.
#
#   bash scripts/atspi-tree.sh [--press-stepper NAME up|down] [--dated] [PROGRAM]
#
# PROGRAM defaults to build/ui/nakopus. With --press-stepper, the stepper whose accessible
# name is NAME (or begins with it) is stepped through its accessibility action, and the
# text of the field of the same name is printed before and after, with the report's lines.
# With --dated, the program starts with the dated deposit's window too, its tables holding an
# operation and a rate step, and both windows' trees are printed.
set -euo pipefail

usage() {
    echo "usage: $0 [--press-stepper NAME up|down] [--dated] [PROGRAM]" >&2
    exit 64
}

program=build/ui/nakopus
stepper=""
direction=""
dated=()
while [ $# -gt 0 ]; do
    case "$1" in
    --dated)
        dated=(--dated)
        shift
        ;;
    --press-stepper)
        [ $# -ge 3 ] || usage
        stepper="$2"
        direction="$3"
        [ "$direction" = up ] || [ "$direction" = down ] || usage
        shift 3
        ;;
    -h | --help) usage ;;
    -*) usage ;;
    *)
        program="$1"
        shift
        ;;
    esac
done
[ -x "$program" ] || {
    echo "$0: no program at $program (build it first: cmake --build --preset default --target nakopus)" >&2
    exit 66
}
program="$(realpath "$program")"

bash "$(dirname "$0")/install-deps.sh" xvfb dbus-x11 at-spi2-core python3-pyatspi

work="$(mktemp -d)"
pids=()
cleanup() {
    # The newest first: the program, the accessibility bus and its children, the session
    # bus, the display.
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null || true
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        wait "${pids[$i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the descriptor given.
mkfifo "$work/display"
exec {displayfd}<>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
read -r -t 20 -u "$displayfd" display || true
exec {displayfd}<&-
[ -n "$display" ] || {
    echo "$0: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}
export DISPLAY=":$display"

eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/bus.log" 2>&1 &
launcher=$!
pids+=("$launcher")
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
# The accessibility bus and its registry are the launcher's children: end them by their ids.
for child in $(pgrep -P "$launcher" || true); do
    pids+=("$child")
done

# The Debian interpreter: pyatspi is a Debian package.
mkdir -p "$work/home/.config/nakopus"
if [ ${#dated[@]} -gt 0 ]; then
    # The deposit the dated window keeps between runs, with a row in each table.
    cat >"$work/home/.config/nakopus/nakopus.conf" <<'SETTINGS'
[datedDeposit]
opening=2026-12-16
term=12
deposit=1000000
rate=18
capitalisation=1
operations=2027-05-20|200000
rateSteps=2027-03-16|15
SETTINGS
fi
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "${dated[@]}" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

/usr/bin/python3 - "$app" "$stepper" "$direction" <<'EOF'
import sys
import time

import pyatspi

pid = int(sys.argv[1])
stepper_name, direction = sys.argv[2], sys.argv[3]


def application():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def nodes(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def count(acc):
    return sum(1 for _ in nodes(acc))


# Wait until the application's window is on the bus and its tree has stopped growing.
app, last, steady = None, -1, 0
deadline = time.monotonic() + 30
while time.monotonic() < deadline:
    app = application()
    if app is not None and app.childCount > 0:
        size = count(app)
        steady = steady + 1 if size == last else 0
        last = size
        if steady >= 3:
            break
    time.sleep(0.2)
else:
    sys.exit("the program's window never appeared on the accessibility bus")


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def states(acc):
    return sorted(s.value_nick for s in acc.getState().getStates())


def relations(acc):
    result = []
    for relation in acc.getRelationSet():
        kind = relation.getRelationType().value_nick
        for i in range(relation.getNTargets()):
            target = relation.getTarget(i)
            result.append("%s %r" % (kind, target.name if target is not None else None))
    return result


def show(acc, depth=0):
    line = "%s%s %r" % ("  " * depth, acc.getRoleName(), acc.name)
    if acc.description:
        line += " description=%r" % acc.description
    line += " states=[%s]" % " ".join(states(acc))
    acts = actions(acc)
    if acts:
        line += " actions=[%s]" % " ".join(acts)
    rels = relations(acc)
    if rels:
        line += " relations=[%s]" % ", ".join(rels)
    print(line)
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            show(child, depth + 1)


show(app)

if not stepper_name:
    sys.exit(0)


def named(role, name):
    found = [n for n in nodes(app) if n.getRole() == role and n.name == name]
    if not found:
        found = [n for n in nodes(app) if n.getRole() == role and n.name.startswith(name)]
    return found


steppers = named(pyatspi.ROLE_SPIN_BUTTON, stepper_name)
if len(steppers) != 1:
    sys.exit("%d steppers named %r" % (len(steppers), stepper_name))
stepper = steppers[0]
fields = named(pyatspi.ROLE_TEXT, stepper.name)
if len(fields) != 1:
    sys.exit("%d fields named %r" % (len(fields), stepper.name))
field = fields[0]
reports = [n for n in nodes(app) if n.getRole() == pyatspi.ROLE_TEXT and n.name == "Результат:"]


def text(acc):
    return acc.queryText().getText(0, -1)


wanted = "increase" if direction == "up" else "decrease"
action = stepper.queryAction()
index = next((i for i in range(action.nActions) if action.getName(i).lower() == wanted), None)
if index is None:
    sys.exit("the stepper %r has no %s action" % (stepper.name, wanted))

before = text(field)
print()
print("stepper %r, action %r" % (stepper.name, action.getName(index)))
print("field before: %r" % before)
action.doAction(index)
after = before
deadline = time.monotonic() + 5
while after == before and time.monotonic() < deadline:
    time.sleep(0.1)
    after = text(field)
print("field after:  %r" % after)
if reports:
    print("report:")
    for line in text(reports[0]).splitlines():
        print("  " + line)
sys.exit(0 if after != before else 1)
EOF
