#!/bin/sh
# Handlers answer the user only: a selection or check made by code must never run one, so no
# production code connects to the signals that code-driven changes raise too.
cd "$1" || exit 2
hits=$(grep -rnE 'currentIndexChanged|currentTextChanged|::toggled|stateChanged|SIGNAL\(|SLOT\(' \
       shell app catalog image run programmer fuses --include='*.cpp' --include='*.h')
if [ -n "$hits" ]; then
    echo "connections to signals that code-driven changes raise:"
    echo "$hits"
    exit 1
fi
echo "1 passed, 0 failed"
