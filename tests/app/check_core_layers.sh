#!/bin/sh
# The run core, the session and the about facts hold the program's truth without any window:
# they include no widget or GUI header of Qt and nothing of the folders that do (app/,
# programmer/, fuses/), so they link Qt Core (and Sql) only.
cd "$1" || exit 2
folders=""
for folder in run session about; do
    [ -d "$folder" ] && folders="$folders $folder"
done
if [ -z "$folders" ]; then
    echo "no core folder found to check"
    exit 1
fi
files=$(find $folders -name '*.cpp' -o -name '*.h')
if [ -z "$files" ]; then
    echo "no source file found in$folders"
    exit 1
fi
gui='<(QtWidgets|QtGui)/|<Q(Widget|MainWindow|Dialog|Application|GuiApplication|AbstractButton|PushButton|CheckBox|ComboBox|LineEdit|PlainTextEdit|TextEdit|Label|ProgressBar|GroupBox|MessageBox|FileDialog|Menu|MenuBar|Action|ScrollBar|Painter|Pixmap|Icon|Font|Palette|Color|Window|Screen|TextDocument|TextCursor)>'
above='"(app|programmer|fuses)/|"shell/(find_control|message_log|qt_|program_appearance|window_geometry|app_context)'
hits=$(grep -nE "#[[:space:]]*include[[:space:]]*($gui|$above)" $files)
if [ -n "$hits" ]; then
    echo "the core includes what needs widgets:"
    echo "$hits"
    exit 1
fi
echo "$(echo "$files" | wc -l) files checked, 0 failed"
