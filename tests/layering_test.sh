#!/usr/bin/env bash
# The folders of src/ form layers: a file includes only headers of its own
# folder and of the folders before it in this order (src/README.md). The
# terminal lies above database/: storage and the club's state never reach
# the screen.
set -euo pipefail
src=$1/src
order=(text storage database terminal scoring reports maintenance printing site follow_up tools control)
status=0
# Every folder has its place in the order: a new one cannot slip past it.
for folder in "$src"/*/; do
  name=$(basename "$folder")
  case " ${order[*]} " in *" $name "*) ;; *) echo "src/$name is not in the layer order"; status=1 ;; esac
done
for i in "${!order[@]}"; do
  folder=${order[$i]}
  allowed=("${order[@]:0:$((i + 1))}")
  while IFS=: read -r file included; do
    target=${included%%/*}
    ok=0
    for a in "${allowed[@]}"; do [ "$target" = "$a" ] && ok=1; done
    if [ $ok -eq 0 ]; then
      echo "${file#$src/} includes $included: $target is not below $folder"
      status=1
    fi
  done < <(grep -rHoP '^#include "\K[a-z_]+/[a-z_/]+\.h' "$src/$folder" || true)
done
[ $status -eq 0 ] && echo "layers OK"
exit $status
