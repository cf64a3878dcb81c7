#!/bin/sh
# Handlers answer the user only: a selection or check made by code must never run one, so no
# production code connects to the signals that code-driven changes raise too.
cd "$1" || exit 2
folders="shell app catalog image run programmer fuses"
# A folder renamed or emptied would leave nothing to check and the check passing.
for folder in $folders; do
    if [ -z "$(find "$folder" -name '*.cpp' -o -name '*.h' 2>/dev/null | head -n 1)" ]; then
        echo "no source file to check in $folder/: update the folder list of $0"
        exit 1
    fi
done
hits=$(grep -rnE 'currentIndexChanged|currentTextChanged|::toggled|stateChanged|SIGNAL\(|SLOT\(' \
       $folders --include='*.cpp' --include='*.h')
if [ -n "$hits" ]; then
    echo "connections to signals that code-driven changes raise:"
    echo "$hits"
    exit 1
fi
echo "1 passed, 0 failed"
