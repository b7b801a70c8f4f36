#!/usr/bin/env bash
# Throws hostile transfer documents at the built command: cut off, binary, wrongly encoded, entity bombs,
# external entities, deep nesting, huge values, and tens of thousands of unknown or repeated elements.
# Whatever a document holds, `tavo check` and `tavo print` must end within a generous time and memory limit
# with an exit status of their own and the expected last line, write a well-formed result XML when they
# answer one, read no file the document names, and write no file but the PDFs asked for.
#   hostile_documents.sh TAVO EXAMPLES_DIR MEMORY_KB
# MEMORY_KB bounds the command's address space; 0 leaves it unbounded (the sanitizers reserve far more
# address space than they use).
source "$(dirname "${BASH_SOURCE[0]}")/example_runs.sh"
memory_kb="$3"
seconds=120

# A file whose content must never reach the command's output, and a FIFO that blocks whoever opens it,
# so that a read of either shows as leaked text or as a run that does not end.
echo "GEHEIM-7f3a" >geheim.txt
mkfifo fifo
mkdir pdf
can_print=0
"$tavo" print --help >/dev/null 2>&1 && can_print=1

# repeat TEXT COUNT: TEXT COUNT times, without separator.
repeat() {
    yes "$1" | head -n "$2" | tr -d '\n'
}

# within MARKER CONTENT_FILE: the valid advance return with CONTENT_FILE inserted after the line holding
# MARKER.
within() {
    sed "/$1/r $2" "$examples/voranmeldung.xml"
}

# replacing MARKER CONTENT_FILE: the valid advance return with the line holding MARKER replaced by
# CONTENT_FILE.
replacing() {
    sed -e "/$1/r $2" -e "/$1/d" "$examples/voranmeldung.xml"
}

# with_doctype SUBSET: the valid advance return with an internal DTD subset and "&e;" as its ticket.
with_doctype() {
    printf '<!DOCTYPE Vindel [%s]>\n' "$1" >doctype.txt
    sed -e '1r doctype.txt' -e 's|<NutzdatenTicket>T1<|<NutzdatenTicket>\&e;<|' "$examples/voranmeldung.xml"
}

# blocks COUNT: a document of COUNT copies of the example's block, each with a ticket of its own.
blocks() {
    sed -n '1,/<DatenTeil>/p' "$examples/voranmeldung.xml"
    sed -n '/<Nutzdatenblock>/,/<\/Nutzdatenblock>/p' "$examples/voranmeldung.xml" >block.txt
    awk -v count="$1" '{ block = block $0 "\n" }
        END { for (i = 1; i <= count; i++) { copy = block; sub(/>T1</, ">T" i "<", copy); printf "%s", copy } }' block.txt
    sed -n '/<\/DatenTeil>/,$p' "$examples/voranmeldung.xml"
}

# attempt NAME WANT VERB ARGS...: runs the command on doc.xml and judges the run; the only file it may
# write is a PDF below pdf/, which is removed after.
attempt() {
    local name="$1" want="$2" before after status
    shift 2
    : >out.txt
    : >err.txt
    before="$(ls -A | sort)"
    (
        [ "$memory_kb" -eq 0 ] || ulimit -v "$memory_kb"
        export HOME="$work" TMPDIR="$work"
        exec timeout -k 5 "$seconds" "$tavo" "$@" >out.txt 2>err.txt
    )
    status=$?
    after="$(ls -A | sort)"
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        fail "$name: did not end within ${seconds}s"
    elif [ "$status" -gt 2 ]; then
        fail "$name: exited with $status"
    fi
    [ "$(tail -n 1 err.txt)" = "$want" ] || fail "$name: last line '$(tail -n 1 err.txt | cut -c 1-200)', expected '$want'"
    if [ "$status" -le 1 ]; then
        xmllint --noout out.txt 2>/dev/null || fail "$name: the result XML is not well-formed"
    else
        [ -s out.txt ] && fail "$name: a failure wrote to stdout"
    fi
    grep -q "GEHEIM-7f3a" out.txt err.txt && fail "$name: the content of a named file reached the output"
    [ "$before" = "$after" ] || fail "$name: the run left files behind: $(comm -13 <(echo "$before") <(echo "$after"))"
    find pdf -mindepth 1 ! -name 'u*.pdf' | grep -q . && fail "$name: wrote $(find pdf -mindepth 1 ! -name 'u*.pdf')"
    rm -rf pdf/*
}

# run NAME WANT [PRINT_WANT]: checks doc.xml, and prints it where the command can print; the print ends
# with PRINT_WANT, by default with what the check ends with.
run() {
    attempt "$1" "$2" check doc.xml
    if [ "$can_print" -eq 1 ]; then attempt "$1 (print)" "${3:-$2}" print doc.xml --pdf pdf/u.pdf; fi
    rm -f doc.xml out.txt err.txt
}

unreadable="result 610301006: document or payload unreadable"
success="result 0: success"
errors="result 610001002: errors found"

# Cut off, binary and wrongly encoded files.
: >doc.xml
run "empty file" "$unreadable"
head -c 1000 "$examples/voranmeldung.xml" >doc.xml
run "cut off in the payload" "$unreadable"
head -c 300 "$examples/voranmeldung.xml" >doc.xml
run "cut off in the header" "$unreadable"
seq 1 300000 | gzip -n -1 >doc.xml
run "binary" "$unreadable"
sed 's|<Kz09>12345<|<Kz09>123\x0045<|' "$examples/voranmeldung.xml" >doc.xml
run "NUL byte in a value" "$unreadable"
sed 's|ä|\xE4|' "$examples/voranmeldung.xml" >doc.xml
run "Latin-1 byte in a UTF-8 document" "$unreadable"
sed 's|UTF-8|UTF-16|' "$examples/voranmeldung.xml" | iconv -f UTF-8 -t UTF-16 >doc.xml
run "UTF-16 document" "$unreadable"
sed 's|UTF-8|ISO-8859-1|' "$examples/voranmeldung.xml" | iconv -f UTF-8 -t ISO-8859-1 >doc.xml
run "declared Latin-1" "$unreadable"
printf '\xEF\xBB\xBF' >doc.xml
run "a byte-order mark only" "$unreadable"
sed -e 's|version="1.0"|version="1.1"|' -e 's|<NutzdatenTicket>T1<|<NutzdatenTicket>T\&#1;1<|' \
    "$examples/voranmeldung.xml" >doc.xml
run "XML 1.1 with a control character in the ticket" "$success"

# Entities: internal ones expand to far more than the document holds; external ones must not be read.
bomb='<!ENTITY a "aaaaaaaaaa">'
previous=a
for level in b c d f g h i j k l m; do
    bomb+="<!ENTITY $level \"$(repeat "&$previous;" 10)\">"
    previous=$level
done
with_doctype "$bomb<!ENTITY e \"&m;\">" >doc.xml
run "entity expansion bomb" "$unreadable"
with_doctype "<!ENTITY big \"$(repeat x 50000)\"><!ENTITY e \"$(repeat '&big;' 20000)\">" >doc.xml
run "one large entity referenced often" "$unreadable"
with_doctype '<!ENTITY e SYSTEM "geheim.txt">' >doc.xml
run "external entity of a file" "$unreadable"
with_doctype '<!ENTITY e SYSTEM "fifo">' >doc.xml
run "external entity of a FIFO" "$unreadable"
with_doctype '<!ENTITY % p SYSTEM "fifo"> %p; <!ENTITY e "T1">' >doc.xml
run "external parameter entity" "$unreadable"
sed '1a <!DOCTYPE Vindel SYSTEM "fifo">' "$examples/voranmeldung.xml" >doc.xml
run "external DTD, never loaded" "$success"
sed 's|<NutzdatenTicket>T1<|<NutzdatenTicket>\&e;<|' "$examples/voranmeldung.xml" >doc.xml
run "undeclared entity" "$unreadable"
with_doctype "$(for ((i = 0; i < 50000; i++)); do echo -n "<!ELEMENT a$i ANY>"; done)" |
    sed 's|<NutzdatenTicket>&e;<|<NutzdatenTicket>T1<|' >doc.xml
run "50,000 element declarations" "$success"
with_doctype '<!ATTLIST NutzdatenTicket extra CDATA "x">' | sed 's|<NutzdatenTicket>&e;<|<NutzdatenTicket>T1<|' >doc.xml
run "an attribute default" "$unreadable"

# Deep nesting, in the payload and beside it.
{ repeat '<a>' 100000; repeat '</a>' 100000; } >content.txt
within '<Kz09>' content.txt >doc.xml
run "deep nesting in the payload" "$unreadable"
within '<NutzdatenTicket>' content.txt >doc.xml
run "deep nesting in the header" "$unreadable"

# Huge values and names.
{ echo -n '<Kz81>'; repeat 9 1000000; echo '</Kz81>'; } >content.txt
within '<Kz09>' content.txt >doc.xml
run "a value of a million digits" "$errors"
{ echo -n '<NutzdatenTicket>'; repeat T 1000000; echo '</NutzdatenTicket>'; } >content.txt
replacing '<NutzdatenTicket>' content.txt >doc.xml
run "a ticket of a million characters" "$success"
{ echo -n '<Unbekannt wert="'; repeat x 1000000; echo '"/>'; } >content.txt
within '<Kz09>' content.txt >doc.xml
run "an attribute of a million characters" "$unreadable"
{ echo -n '<'; repeat x 200000; echo '/>'; } >content.txt
within '<Kz09>' content.txt >doc.xml
run "an element name of 200,000 characters" "$unreadable"

# Tens of thousands of unknown or repeated elements.
repeat '<Unbekannt>1</Unbekannt>' 50000 >content.txt
within '<Kz09>' content.txt >doc.xml
run "50,000 unknown elements" "$errors"
repeat '<Kz81>12000</Kz81>' 50000 >content.txt
within '<Kz09>' content.txt >doc.xml
run "50,000 repeated fields" "$errors"
repeat '<Zusatz><Info>i</Info></Zusatz>' 50000 >content.txt
within '<NutzdatenTicket>' content.txt >doc.xml
run "50,000 additional infos in a header" "$success"
{ echo -n '<Unbekannt'; for ((i = 0; i < 20000; i++)); do echo -n " a$i=\"1\""; done; echo '/>'; } >content.txt
within '<Kz09>' content.txt >doc.xml
run "20,000 attributes on one element" "$unreadable"

# Each block is one PDF, so the print gets fewer of them.
blocks 2000 >doc.xml
attempt "2,000 blocks" "$success" check doc.xml
if [ "$can_print" -eq 1 ]; then
    blocks 100 >doc.xml
    attempt "100 blocks (print)" "$success" print doc.xml --pdf pdf/u.pdf
fi

# With several blocks the tickets name the PDFs: one that leads out of pdf/ (where it would be seen as a
# file left behind), or one too long for a file name.
if [ "$can_print" -eq 1 ]; then
    blocks 2 | sed 's|>T2<|>../u<|' >doc.xml
    attempt "a ticket that leads out of the folder (print)" "result 610001032: internal error" \
        print doc.xml --pdf 'pdf/%t.pdf'
    blocks 2 | sed "s|>T2<|>$(repeat T 5000)<|" >doc.xml
    attempt "a ticket too long for a file name (print)" "result 610501004: PDF file not writable" \
        print doc.xml --pdf pdf/u.pdf
fi

finish "hostile documents ended"
