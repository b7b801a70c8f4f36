#!/usr/bin/env bash
# Prints returns with the built command and reads each page as a reader does: every Kennzahl once with its
# value as written in the table beside the return, no title left at the foot of a page, and the case and the
# heads of the columns at the top of every page that continues it.
#   print_pages.sh TAVO EXAMPLES_DIR PAGES_DIR
# PAGES_DIR holds the returns (NAME.xml), each with NAME.kz: one line per filled Kennzahl, "Kz value", with
# the value exactly as it must stand on paper.
source "$(dirname "${BASH_SOURCE[0]}")/example_runs.sh"
pages_dir="$3"

# The titles of the cases and of their sections, and the heads of the columns: none of them may end a page.
titles=(
    'Angaben zur Umsatzsteuer-Voranmeldung' 'Angaben zum Antrag auf Dauerfristverlängerung'
    'Angaben zur Anmeldung der Sondervorauszahlung' 'Allgemeine Angaben' 'Steuerpflichtige Umsätze'
    'Steuerfreie Umsätze' 'Innergemeinschaftliche Erwerbe' 'Leistungsempfänger als Steuerschuldner (§ 13b UStG)'
    'Ergänzende Angaben zu Umsätzen' 'Abziehbare Vorsteuerbeträge' 'Andere Steuerbeträge und verbleibender Betrag'
    'Sonstige Angaben' 'Berechnung der Sondervorauszahlung'
)
heads='^Zeile +Bezeichnung +Kz +Wert$'

# split PDF: writes the flow of each page, without the footer and blank lines, to page-N.txt; answers the
# number of pages.
split() {
    local count page
    count="$(pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }')"
    rm -f page-*.txt
    for ((page = 1; page <= count; page++)); do
        pdftotext -layout -enc UTF-8 -f "$page" -l "$page" "$1" - 2>/dev/null |
            sed '/gedruckt mit TAVO-Print/,$d' | sed 's/[[:space:]]*$//; /^$/d' >"page-$page.txt"
    done
    echo "${count:-0}"
}

# layout WHAT PDF CASE: no page ends with a title, and every page after the first opens with CASE
# "(Fortsetzung)" and the heads of the columns.
layout() {
    local what="$1" count page last title
    count="$(split "$2")"
    [ "$count" -ge 1 ] || { fail "$what: no pages"; return; }
    for ((page = 1; page <= count; page++)); do
        last="$(tail -n 1 "page-$page.txt" | sed 's/^[[:space:]]*//')"
        for title in "${titles[@]}"; do
            [ "$last" = "$title" ] && fail "$what: page $page of $count ends with the title '$title'"
        done
        grep -Eq "$heads" <<<"$last" && fail "$what: page $page of $count ends with the heads of the columns"
        [ "$page" -eq 1 ] && continue
        [ "$(sed -n 1p "page-$page.txt")" = "$3 (Fortsetzung)" ] ||
            fail "$what: page $page begins with '$(sed -n 1p "page-$page.txt")', not the case it continues"
        sed -n 2p "page-$page.txt" | grep -Eq "$heads" || fail "$what: page $page has no heads of the columns"
    done
}

# kennzahlen WHAT PDF EXPECTED: the rows of all pages, as "Kz value" from the last two columns, are exactly
# the lines of EXPECTED: each Kennzahl once, its value as written there.
kennzahlen() {
    local what="$1"
    split "$2" >/dev/null
    cat page-*.txt | grep -E '[^ ]  +[0-9]{1,2}  +-?[0-9][0-9.]*(,[0-9]+)?$' |
        awk '{ print $(NF - 1), $NF }' | sort >found.txt
    sort "$3" | diff - found.txt >diff.txt ||
        fail "$what: the Kennzahlen differ from $3 (< expected, > printed): $(grep '^[<>]' diff.txt | tr '\n' ' ')"
}

voranmeldung='Angaben zur Umsatzsteuer-Voranmeldung'
for name in gewoehnlich voll; do
    expect 0 print "$pages_dir/$name.xml" --pdf "$name.pdf"
    layout "$name" "$name.pdf" "$voranmeldung"
    kennzahlen "$name" "$name.pdf" "$pages_dir/$name.kz"
done

# A corrected special prepayment is headed as a corrected return is.
expect 0 print "$pages_dir/sondervorauszahlung-berichtigt.xml" --pdf berichtigt.pdf
kennzahlen berichtigt berichtigt.pdf "$pages_dir/sondervorauszahlung-berichtigt.kz"
split berichtigt.pdf >/dev/null
grep -q '^Berichtigte Anmeldung$' page-1.txt || fail "the corrected special prepayment has no heading for it"
expect 0 print "$examples/sondervorauszahlung.xml" --pdf sonder.pdf
split sonder.pdf >/dev/null
grep -q '^Berichtigte Anmeldung$' page-1.txt && fail "an uncorrected special prepayment is headed as corrected"

# Fewer fields move the page breaks over the titles of the full return; the layout holds at each.
fields=(Kz21 Kz41 Kz42 Kz43 Kz44 Kz45 Kz48 Kz49 Kz60 Kz91 Kz50 Kz37)
for ((left_out = 1; left_out <= ${#fields[@]}; left_out++)); do
    pattern="$(printf '%s\n' "${fields[@]:0:left_out}" | paste -sd '|')"
    grep -Ev "<($pattern)>" "$pages_dir/voll.xml" >weniger.xml
    expect 0 print weniger.xml --pdf weniger.pdf
    layout "the full return without ${fields[*]:0:left_out}" weniger.pdf "$voranmeldung"
done

finish "printed pages"
