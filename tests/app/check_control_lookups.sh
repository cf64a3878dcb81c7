#!/bin/sh
# Only app/ knows the windows' controls by name: the layout builders hand the subsystems typed
# pointers. The run core runs no event loop of its own: a run ends by its signals.
cd "$1" || exit 2
for folder in shell settings catalog image run programmer fuses session about; do
    if [ ! -d "$folder" ]; then
        echo "folder $folder to check is missing"
        exit 1
    fi
done
hits=$(grep -rnE 'FindControl|findChild' shell settings catalog image run programmer fuses session about \
       --include='*.cpp' --include='*.h' | grep -v '^shell/find_control.h:')
loops=$(grep -rnE 'QEventLoop' run session about --include='*.cpp' --include='*.h')
if [ -n "$hits$loops" ]; then
    [ -n "$hits" ] && echo "controls looked up by name below app/:" && echo "$hits"
    [ -n "$loops" ] && echo "event loops in the core:" && echo "$loops"
    exit 1
fi
echo "1 passed, 0 failed"
