#!/usr/bin/env bash
# The host symbols libplenaro.so imports: its undefined dynamic symbols (nm -D --undefined-only)
# that none of the libraries it links defines, demangled, each with the host/ header declaring it
# and the host library that header stands for, as the Markdown table of docs/host-integration.md.
#
#   scripts/host-symbols.sh LIB                 prints the table
#   scripts/host-symbols.sh LIB --write DOC     puts it between DOC's markers
#   scripts/host-symbols.sh LIB --check DOC     fails (and shows the difference) unless DOC has it
set -euo pipefail
cd "$(dirname "$0")/.."

lib=${1:?usage: host-symbols.sh LIB [--write DOC | --check DOC]}
mode=${2:-}
doc=${3:-}
begin='<!-- host-symbols begin: scripts/host-symbols.sh writes this table; a test checks it -->'
end='<!-- host-symbols end -->'

# The host library a header of host/ stands for.
library_of() {
  case $1 in
    host/LayoutModel.h) echo "message manager" ;;
    host/Elements.h) echo "layout model" ;;
    host/bodies/CWireGraphy.h | host/bodies/CStringGraphy.h | host/bodies/CWallpaperGraphy.h | host/bodies/CMapLegend.h)
      echo "surround-graphics library" ;;
    host/bodies/CNArrow*.h | host/bodies/CDrs_*.h | host/bodies/CScaleBarTmpl.h) echo "drawing-template library" ;;
    host/bodies/CRecordStore.h) echo "file library" ;;
    host/bodies/CStatChart.h | host/bodies/C*Team.h | host/bodies/CCoord.h) echo "chart library" ;;
    host/services/ColorLib.h) echo "colour library" ;;
    host/services/FontLib.h) echo "font library" ;;
    host/services/Pickers.h) echo "symbol library" ;;
    host/services/StyleDialogs.h) echo "graphic-attribute dialogs" ;;
    host/services/OptionStore.h) echo "configuration-options store" ;;
    host/services/DisplayDevice.h) echo "display device" ;;
    host/controls/*.h) echo "common-controls library" ;;
    host/services/Database.h) echo "database services" ;;
    "") echo "(not declared in host/)" ;;
    *) echo "$1" ;;
  esac
}

# The header of host/ declaring a class (or struct), or a function marked HOST_API.
header_of() {
  local name=$1 kind=$2
  if [ "$kind" = class ]; then
    grep -rlE "^(class|struct) HOST_API $name\b" host --include='*.h' | LC_ALL=C sort | sed -n 1p || true
  else
    grep -rlE "HOST_API .*\b$name\(" host --include='*.h' | LC_ALL=C sort | sed -n 1p || true
  fi
}

defined_by_dependencies() {
  local dep
  ldd "$lib" | awk '/=> \// {print $3}' | while read -r dep; do
    nm -D --defined-only "$dep" | awk '{print $3}' | sed 's/@.*//'
  done | LC_ALL=C sort -u
}

table() {
  local mangled demangled name owner kind header
  echo "| host library | symbol | declared in |"
  echo "|---|---|---|"
  nm -D --undefined-only "$lib" | awk '$1 == "U" {print $2}' | sed 's/@.*//' | LC_ALL=C sort -u |
    LC_ALL=C comm -23 - <(defined_by_dependencies) |
    while read -r mangled; do
      demangled=$(c++filt "$mangled")
      name=${demangled%%(*}  # a member's or function's qualified name, without its parameters
      case $name in
        "vtable for "* | "typeinfo for "* | "typeinfo name for "* | "VTT for "*)
          owner=${name##* for }; kind=class ;;
        *::*) owner=${name%::*}; owner=${owner##*::}; kind=class ;;
        *) owner=$name; kind=function ;;
      esac
      header=$(header_of "$owner" "$kind")
      printf '| %s | `%s` | %s |\n' "$(library_of "$header")" "$demangled" "${header:-}"
    done | LC_ALL=C sort
}

current_table() {
  awk -v b="$begin" -v e="$end" '$0 == e {on = 0} on {print} $0 == b {on = 1}' "$doc"
}

case $mode in
  "") table ;;
  --check)
    if ! diff -u --label "$doc" --label "nm -D --undefined-only $lib" <(current_table) <(table); then
      echo "host-symbols: $doc does not list what $lib imports; run scripts/host-symbols.sh $lib --write $doc" >&2
      exit 1
    fi ;;
  --write)
    grep -qxF "$begin" "$doc" && grep -qxF "$end" "$doc" || { echo "host-symbols: $doc has no markers" >&2; exit 2; }
    generated=$(table)
    awk -v b="$begin" -v e="$end" -v t="$generated" '
      $0 == b {print; print t; skip = 1; next}
      $0 == e {skip = 0}
      !skip {print}' "$doc" >"$doc.tmp"
    mv "$doc.tmp" "$doc" ;;
  *) echo "usage: host-symbols.sh LIB [--write DOC | --check DOC]" >&2; exit 2 ;;
esac
