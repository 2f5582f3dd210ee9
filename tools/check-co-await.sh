#!/usr/bin/env bash
# Fails when a co_await expression holds a lambda or a braced temporary (anything with a brace).
# g++ 12 destroys such temporaries twice; for one that owns something (a Handle, a shared_ptr, a
# std::function, a string) that corrupts memory. Name it in a local first and await that:
#   auto ready = [item] { return !item || item->Landed(); };
#   co_await engine::WaitUntil(ready);
# Usage: check-co-await.sh [files...]   (no files: every C++ source of the tree)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
        find app engine game tests bench fuzz tools -name '*.cpp' -o -name '*.h')
fi
perl -e '
use strict;
use warnings;
my $bad = 0;
for my $file (@ARGV) {
    open(my $fh, "<", $file) or die "$file: $!\n";
    local $/;
    my $text = <$fh>;
    close $fh;
    # Comments, string and character literals become blanks; newlines stay, so lines keep their numbers.
    my $blank = sub { my $s = shift; $s =~ s/[^\n]/ /g; $s };
    $text =~ s{(//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\2"|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27)}{$blank->($1)}gse;
    while ($text =~ /\bco_await\b/g) {
        my $start = pos($text);
        next if substr($text, 0, $start - 8) =~ /\boperator\s*$/;  # operator co_await()
        my $depth = 0;
        my $i = $start;
        my $len = length $text;
        my $brace = -1;
        for (; $i < $len; ++$i) {
            my $c = substr($text, $i, 1);
            if ($c eq "(" || $c eq "[") { ++$depth; }
            elsif ($c eq "{") { $brace = $i if $brace < 0; ++$depth; }
            elsif ($c eq ")" || $c eq "]" || $c eq "}") { last if --$depth < 0; }
            elsif (($c eq ";" || $c eq ",") && $depth == 0) { last; }
        }
        next if $brace < 0;
        my $line = 1 + (substr($text, 0, $start) =~ tr/\n//);
        my $expr = substr($text, $start, $i - $start);
        $expr =~ s/\s+/ /g;
        $expr = substr($expr, 0, 70) . " ..." if length $expr > 70;
        print STDERR "$file:$line: a lambda or braced temporary inside co_await:$expr\n";
        $bad = 1;
    }
}
exit $bad;
' "${files[@]}" || {
    echo "co_await check failed: build the lambda or temporary in a local and await that (see engine/tasks/Waits.h)" >&2
    exit 1
}
echo "co_await check passed (${#files[@]} files)"
