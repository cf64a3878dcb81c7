#!/bin/sh
# app/ is the top layer: the main window includes every subsystem, so a subsystem that includes
# app/ would make the layers circular. Tests and benchmarks drive the main window and may.
cd "$1" || exit 2
hits=$(grep -rnE '#[[:space:]]*include[[:space:]]*"app/' \
       shell settings catalog image run programmer fuses data --include='*.cpp' --include='*.h')
if [ -n "$hits" ]; then
    echo "includes of app/ from below it:"
    echo "$hits"
    exit 1
fi
echo "1 passed, 0 failed"
