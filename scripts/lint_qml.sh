#!/usr/bin/env bash
# Runs qmllint over every view, after a build of the default preset.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r build/qml .qmllint.ini "$work"

# Qt 6.4 loses a base class that is named without its namespace, and with it every inherited
# property. So the type descriptions are made again, from class lists that spell the bases out.
for classes in build/src/*/meta_types/*_metatypes.json; do
  perl -0pe 's/("superClasses": \[\s*\{[^}]*"name": ")(?!Q[A-Z])/$1velomar::/g' "$classes" \
    >"$work/$(cut -d/ -f3 <<<"$classes").json"
done
known=$(printf '%s,' "$work"/*.json /usr/lib/*/metatypes/qt6{core,qml,quick}_*.json)
for classes in "$work"/*.json; do
  module=$(basename "$classes" .json)
  /usr/lib/qt6/libexec/qmltyperegistrar --import-name "Velomar.${module^}" --major-version 1 \
    --minor-version 0 --foreign-types "${known%,}" -o /dev/null "$classes" \
    --generate-qmltypes "$work/qml/Velomar/${module^}/velomar_$module.qmltypes"
  # The bases of a module's classes lie in these, and the quizzes' also in the lesson pages.
  bases=(Platform Core)
  [[ $module == quiz ]] && bases+=(Lesson)
  [[ $module == platform ]] || printf 'depends Velomar.%s\n' "${bases[@]}" |
    grep -v "${module^}" >>"$work/qml/Velomar/${module^}/qmldir"
done

cd "$work/qml"
find . -name '*.qml' -print0 | xargs -0 /usr/lib/qt6/bin/qmllint -I .
