# The shared frame of the scripts that run the built command on examples; sourced by them, with the command
# as $1 and the examples' folder as $2. Each script runs in a fresh folder of its own that is removed at the
# end, counts what fails with `fail`, and ends with `finish`.
set -uo pipefail
tavo="$1"
examples="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

fail() {
    echo "FAIL: $*" >&2
    tail -n 3 err.txt 2>/dev/null | cut -c 1-300 | sed "s/^/  stderr: /" >&2
    failures=$((failures + 1))
}

# expect STATUS ARGS...: runs the command; stdout goes to out.txt, stderr to err.txt.
expect() {
    local want="$1"
    shift
    "$tavo" "$@" >out.txt 2>err.txt
    local got=$?
    [ "$got" -eq "$want" ] || fail "tavo $* exited with $got, expected $want"
}

# last_line TEXT: the last line of stderr must be TEXT.
last_line() {
    [ "$(tail -n 1 err.txt)" = "$1" ] || fail "last line of stderr is '$(tail -n 1 err.txt)', expected '$1'"
}

# finish WHAT: the exit status of the script, with a closing line.
finish() {
    [ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
    echo "all $1 as expected"
}
