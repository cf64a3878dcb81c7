#!/bin/sh
# hexcheck on a FIFO, a link to /dev/zero and a folder answers result 1 at once, unread, where
# reading would block or never end.
tool=$1
dir=$(mktemp -d) || exit 2
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/fifo" && ln -s /dev/zero "$dir/zero" && mkdir "$dir/folder" || exit 2
failed=0
for path in "$dir/fifo" "$dir/zero" "$dir/folder"; do
    timeout 10 "$tool" "$path" >"$dir/out" 2>"$dir/err"
    status=$?
    if [ "$status" -ne 1 ] || ! grep -q "not a regular file" "$dir/err" ||
       ! grep -q "^result=1 used=0 " "$dir/out"; then
        echo "not refused: $path (exit $status)"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "3 passed, 0 failed"
exit "$failed"
