#!/usr/bin/env bash
# Brings translations/zibo_*.ts up to date with the game's words: every text marked with
# ZIBO_TEXT (shell/Words.h) or passed to QCoreApplication::translate. New texts come in
# unfinished, texts no longer used are dropped. Then translate what is unfinished (Qt Linguist,
# or any editor) and run `ctest --test-dir build -R translations` (HACKING.md).
# A new language: tools/update_translations.sh xx (its code as Qt names it: de, pt_BR, zh_CN),
# then add it to ZIBO_LANGUAGES in CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
files=(translations/zibo_*.ts)
for language in "$@"; do
  files+=("translations/zibo_$language.ts")
done
/usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete \
  -tr-function-alias QT_TRANSLATE_NOOP+=ZIBO_TEXT \
  -extensions cpp,h game graphics shell loop program platform -ts "${files[@]}"
