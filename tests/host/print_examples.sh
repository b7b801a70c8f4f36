#!/usr/bin/env bash
# Prints the examples with the built command, through the real plug-in library and from a directory of its
# own, and reads the figures back from the PDFs.
#   print_examples.sh TAVO EXAMPLES_DIR
source "$(dirname "${BASH_SOURCE[0]}")/example_runs.sh"

# shows PDF PATTERN...: each extended regular expression matches a line of the PDF's text.
shows() {
    local pdf="$1"
    shift
    [ -s "$pdf" ] || { fail "$pdf was not written"; return; }
    pdftotext -layout "$pdf" text.txt 2>err.txt || { fail "pdftotext cannot read $pdf"; return; }
    local pattern
    for pattern in "$@"; do
        grep -Eq -- "$pattern" text.txt || fail "$pdf shows no line matching '$pattern'"
    done
}

# Every printed page carries the tax number in the state's display form and its page number.
common=('181/815/08155' 'Seite 1')

expect 0 print "$examples/voranmeldung.xml" --pdf voranmeldung.pdf
last_line "result 0: success"
grep -q '<Erfolg/>' out.txt || fail "voranmeldung: no Erfolg in the result XML"
shows voranmeldung.pdf "${common[@]}" '\<81\>.* 12\.000$' '\<86\>.* 48\.000$' '\<66\>.* 1\.520,40$' \
    '\<83\>.* 4\.119,60$' 'Kalendervierteljahr 2021'
grep -q 'Entwurf' text.txt && fail "the live print is marked as a draft"

expect 0 print - --pdf vorschau.pdf --preview <"$examples/voranmeldung.xml"
last_line "result 0: success"
shows vorschau.pdf "${common[@]}" 'Entwurf' '\<83\>.* 4\.119,60$'

expect 0 print "$examples/dauerfristverlaengerung.xml" --pdf dauerfrist.pdf
shows dauerfrist.pdf "${common[@]}" 'Dauerfristverl.ngerung' 'Kalenderjahr 2021'

expect 0 print "$examples/sondervorauszahlung.xml" --pdf sonder.pdf
shows sonder.pdf "${common[@]}" '\<38\>.* 3\.450$'

# Several blocks: one PDF per block, named by its ticket.
mkdir bloecke
expect 0 print "$examples/mehrere-bloecke.xml" --pdf bloecke/ustva.pdf
last_line "result 0: success"
shows bloecke/ustva_T1.pdf "${common[@]}" '\<83\>.* 4\.119,60$'
shows bloecke/ustva_T2.pdf "${common[@]}" 'Dauerfristverl.ngerung'
[ "$(find bloecke -type f | wc -l)" -eq 2 ] || fail "several blocks wrote $(find bloecke -type f | wc -l) files, expected 2"
expect 0 print "$examples/mehrere-bloecke.xml" --pdf 'bloecke/%t-ustva.pdf'
[ -s bloecke/T1-ustva.pdf ] && [ -s bloecke/T2-ustva.pdf ] || fail "%t was not replaced by the tickets"

# Errors in the submission: the result of a check, and no print.
expect 1 print "$examples/fehler-und-hinweise.xml" --pdf fehler.pdf
last_line "result 610001002: errors found"
grep -q '<FehlerRegelpruefung>' out.txt || fail "errors: no FehlerRegelpruefung in the result XML"
[ -e fehler.pdf ] && fail "a submission with errors was printed"

# A print that fails gives its code, writes nothing to stdout and leaves an earlier PDF as it was.
expect 2 print "$examples/voranmeldung.xml" --pdf fehlt/ustva.pdf
last_line "result 610501004: PDF file not writable"
echo frueher >frueher.pdf
expect 2 print "$examples/voranmeldung.xml" --pdf frueher.pdf --set 'druck.vorlage=<?xml version="1.0"?><tavoprint>'
last_line "result 620001001: page description unreadable"
[ -s out.txt ] && fail "a failed print wrote to stdout"
[ "$(cat frueher.pdf)" = frueher ] || fail "a failed print changed the earlier PDF"
expect 2 print "$examples/voranmeldung.xml"

# Nothing but the PDFs asked for: no temporary file is left.
leftovers="$(find . -name '*.tmp*')"
[ -z "$leftovers" ] || fail "left behind: $leftovers"

finish "example prints"
