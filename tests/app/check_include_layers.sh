#!/bin/sh
# app/ is the top layer: the main window includes every subsystem, so a subsystem that includes
# app/ would make the layers circular. Tests and benchmarks drive the main window and may.
cd "$1" || exit 2
folders="shell settings catalog image session run programmer fuses about"
# A folder renamed or emptied would leave nothing to check and the check passing.
for folder in $folders; do
    if [ -z "$(find "$folder" -name '*.cpp' -o -name '*.h' 2>/dev/null | head -n 1)" ]; then
        echo "no source file to check in $folder/: update the folder list of $0"
        exit 1
    fi
done
hits=$(grep -rnE '#[[:space:]]*include[[:space:]]*"app/' \
       $folders --include='*.cpp' --include='*.h')
if [ -n "$hits" ]; then
    echo "includes of app/ from below it:"
    echo "$hits"
    exit 1
fi
echo "1 passed, 0 failed"
