#!/usr/bin/env bash
# Runs the built command on the examples, through the real plug-in library and from a directory of its
# own, and checks the exit status and the streams of each run.
#   check_examples.sh TAVO EXAMPLES_DIR
source "$(dirname "${BASH_SOURCE[0]}")/example_runs.sh"

for valid in voranmeldung dauerfristverlaengerung sondervorauszahlung mehrere-bloecke; do
    expect 0 check "$examples/$valid.xml"
    last_line "result 0: success"
    grep -q '<Erfolg/>' out.txt || fail "$valid: no Erfolg in the result XML"
done

expect 1 check "$examples/fehler-und-hinweise.xml"
last_line "result 610001002: errors found"
grep -q '<FehlerRegelpruefung>' out.txt || fail "errors: no FehlerRegelpruefung in the result XML"
grep -q '<Hinweis>' out.txt || fail "errors: no Hinweis in the result XML"
expect 0 check "$examples/fehler-und-hinweise.xml" --only hints
last_line "result 610001003: only hints found"
grep -q '<FehlerRegelpruefung>' out.txt && fail "--only hints wrote an error entry"

expect 0 check - --log-level 0 <"$examples/voranmeldung.xml"
last_line "result 0: success"
grep -q '^\[progress\]' err.txt || fail "--log-level 0 shows no host log"

# A failure code writes nothing to stdout.
printf '<Vindel><TransferHeader/></Vindel>' >kein-datenteil.xml
expect 2 check kein-datenteil.xml
last_line "result 610301252: no data part"
[ -s out.txt ] && fail "a failure code wrote to stdout"

expect 2 check fehlt.xml
expect 2 check "$examples/voranmeldung.xml" --set unbekannt=1
expect 2 check "$examples/voranmeldung.xml" --set ergebnis.maxFehler=viele
expect 2 check "$examples/voranmeldung.xml" --log-level 5
expect 2 check "$examples/voranmeldung.xml" --only alles
expect 2 select-list
last_line "result 610001008: no select list available"
expect 0 info
grep -q 'Druckvorlage-Information' out.txt || fail "info shows no registration attributes"
expect 0 check --help

expect 0 schemas schemas/neu
[ "$(find schemas/neu -name '*.xsd' | wc -l)" -eq 5 ] || fail "schemas wrote $(find schemas/neu -name '*.xsd' | wc -l) files, expected 5"

# The written schemas accept every example and refuse a field the data type does not have.
top=schemas/neu/vindel11_UStA_202101_extern.xsd
for example in "$examples"/*.xml; do
    xmllint --noout --schema "$top" "$example" 2>err.txt || fail "the schemas refuse $example"
done
sed 's|<Kz09>|<KzUnbekannt>1</KzUnbekannt><Kz09>|' "$examples/voranmeldung.xml" >unbekannt.xml
xmllint --noout --schema "$top" unbekannt.xml 2>err.txt && fail "the schemas accept an unknown field"

finish "example runs"
