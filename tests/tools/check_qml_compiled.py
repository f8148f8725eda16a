#!/usr/bin/python3
"""check_qml_compiled.py BUILD_DIR QMLCACHEGEN QT_QML_DIR

Every QML file of the build is compiled ahead of time as far as the compiler can take it: its
bindings and functions are C++ in the library, not byte code left to the interpreter. The
build's generated file for each QML file is compared with a fresh compile that sees every QML
module of the build. A compile that cannot find an imported module (a missing import path)
still succeeds, but leaves every binding that touches that module's types uncompiled, and the
page then costs more to create.
"""
import concurrent.futures
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# One entry of the generated table of compiled functions: "{ <index>, QMetaType::..." at the
# start of a line or after the previous entry's "},".
COMPILED_FUNCTION = re.compile(r"(?:^\{|\},\{) (\d+), QMetaType", re.MULTILINE)


def compiled_functions(path):
    return len(COMPILED_FUNCTION.findall(path.read_text(errors="replace")))


def sources_by_resource_path(build):
    """Resource path of every QML file (/qt/qml/...) -> its source file, from the build's .qrc."""
    sources = {}
    for qrc in build.glob("**/.rcc/*.qrc"):
        for resource in ElementTree.parse(qrc).getroot().iter("qresource"):
            prefix = resource.get("prefix", "/").rstrip("/")
            for entry in resource.iter("file"):
                alias = entry.get("alias") or pathlib.Path(entry.text).name
                if alias.endswith(".qml"):
                    sources[f"{prefix}/{alias}"] = (pathlib.Path(entry.text), qrc.parent)
    return sources


def main():
    build, qmlcachegen, qt_qml_dir = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    sources = sources_by_resource_path(build)
    generated = []
    for cpp in sorted(build.glob("**/.rcc/qmlcache/*_qml.cpp")):
        first = cpp.open(errors="replace").readline().strip()
        resource_path = first[3:] if first.startswith("// ") else ""
        if resource_path in sources:
            generated.append((cpp, resource_path))
    if not generated:
        print(f"no compiled QML files found under {build}")
        return 1

    def fresh_count(item):
        cpp, resource_path = item
        source, rcc_dir = sources[resource_path]
        module_dir = pathlib.PurePosixPath(resource_path).parent.relative_to("/qt/qml")
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp) / "fresh.cpp"
            command = [qmlcachegen, "--bare", "--resource-path", resource_path,
                       "-I", str(build / "qml"), "-I", qt_qml_dir,
                       "-i", str(build / "qml" / module_dir / "qmldir")]
            for qrc in sorted(rcc_dir.glob("*.qrc")):
                command += ["--resource", str(qrc)]
            command += ["-o", str(out), str(source)]
            subprocess.run(command, check=True, capture_output=True)
            return compiled_functions(out)

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        fresh = list(pool.map(fresh_count, generated))

    if sum(fresh) == 0:
        print("the compiler's output has no table of compiled functions that this check reads")
        return 1
    failures = 0
    for (cpp, resource_path), want in zip(generated, fresh):
        got = compiled_functions(cpp)
        if got < want:
            failures += 1
            print(f"{resource_path}: {got} functions compiled to C++ in the build, {want} possible")
    print(f"{len(generated)} QML files checked, {failures} compiled less than they can be")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
