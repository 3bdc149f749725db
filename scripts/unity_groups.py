#!/usr/bin/env python3
"""Writes cmake/unity_groups.cmake: which library sources may be compiled together in one batch.

The library files keep helpers in anonymous namespaces (and a few `static` ones and macros), and
the same helper name occurs in many files. Two such files in one batch would not compile (a
redefinition, an ambiguous call) or, worse, would compile and quietly call the other file's helper
(an overload with other parameter types, or a header's function of the same name). So two files
share a batch only if neither file's local names occur as a word anywhere in the other file or in
a project header the other file reads. That is stricter than needed, and safe.

A source listed in no group compiles alone (CMake's GROUP mode), so a new file is always safe; run
this again after adding files or local helpers:  python3 scripts/unity_groups.py
`--check` only says whether every committed batch is still safe (exit status 1 if not).
Needs Universal Ctags (the `universal-ctags` package).
"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
OUT = os.path.join(ROOT, "cmake", "unity_groups.cmake")
BATCH = 8
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def library_sources():
    """(library, path relative to src/) of every source the two libraries compile."""
    out = []
    for dirpath, _, names in os.walk(SRC):
        for name in sorted(names):
            if not name.endswith(".cpp"):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), SRC)
            parts = rel.split(os.sep)
            if parts[0] == "app":
                if rel != os.path.join("app", "main.cpp"):
                    out.append(("ui", rel))
            elif "ui" in parts[:-1]:
                out.append(("ui", rel))
            else:
                out.append(("core", rel))
    return sorted(out)


def local_names(sources):
    """For each file, the names it declares that a batch would show to the files after it."""
    tags = subprocess.run(
        ["ctags", "-f", "-", "--fields=+sKzZ", "--extras=-q", "--c++-kinds=+p", "--language-force=C++"]
        + [os.path.join(SRC, rel) for rel in sources],
        check=True, capture_output=True, text=True).stdout
    names = {rel: set() for rel in sources}
    for line in tags.splitlines():
        cols = line.split("\t")
        name, rel, fields = cols[0], os.path.relpath(cols[1], SRC), {}
        for col in cols[3:]:
            key, _, value = col.partition(":")
            fields[key] = value
        kind = fields.get("kind", "")
        scope_kind, _, scope_name = fields.get("scope", "").partition(":")
        if name.startswith("__anon") or kind == "namespace":
            continue
        if kind == "macro":
            names[rel].add(name)
        elif "__anon" in scope_name and scope_kind in ("namespace", "enum"):
            # An entity of an anonymous namespace, or an enumerator of an enum declared there.
            names[rel].add(name)
        elif "file" in fields and scope_kind in ("namespace", ""):
            names[rel].add(name)  # a `static` function or variable at namespace scope
    for rel in sources:
        text = open(os.path.join(SRC, rel), encoding="utf-8", errors="replace").read()
        for m in re.finditer(r"^\s*using\s+namespace\s+([\w:]+)", text, re.M):
            names[rel].add("using namespace " + m.group(1))
    return names


def words_read(rel, cache):
    """Every word of the file and of the project headers it reads, directly or not."""
    seen, todo, words = set(), [os.path.join(SRC, rel)], set()
    while todo:
        path = todo.pop()
        if path in seen:
            continue
        seen.add(path)
        if path not in cache:
            text = open(path, encoding="utf-8", errors="replace").read()
            incs = []
            for inc in INCLUDE.findall(text):
                for base in (os.path.dirname(path), SRC):
                    cand = os.path.normpath(os.path.join(base, inc))
                    if os.path.isfile(cand):
                        incs.append(cand)
                        break
            cache[path] = (set(WORD.findall(text)), incs)
        file_words, incs = cache[path]
        words |= file_words
        todo.extend(incs)
    return words


def conflict(a, b, local, words):
    def shown(x, y):
        # A `using namespace` at file level reaches every later file of the batch: such a file
        # shares none.
        return any(n.startswith("using namespace") or n in words[y] for n in local[x])
    return shown(a, b) or shown(b, a)


def analyse(sources):
    cache = {}
    local = local_names([rel for _, rel in sources])
    words = {rel: words_read(rel, cache) for _, rel in sources}
    return local, words


def groups():
    sources = library_sources()
    local, words = analyse(sources)
    result = []  # (library, group name, [files])
    by_folder = {}
    for lib, rel in sources:
        by_folder.setdefault((lib, os.path.dirname(rel)), []).append(rel)
    for (lib, folder), files in sorted(by_folder.items()):
        batches = []
        for rel in files:
            for batch in batches:
                if len(batch) < BATCH and not any(conflict(rel, other, local, words) for other in batch):
                    batch.append(rel)
                    break
            else:
                batches.append([rel])
        for i, batch in enumerate(batches, 1):
            if len(batch) > 1:
                result.append((lib, f"{lib}_{folder.replace(os.sep, '_')}_{i}", batch))
    return result


def render(result):
    lines = [
        "# Written by scripts/unity_groups.py: the library sources that compile together in one batch",
        "# (cmake/build_speed.cmake). A source listed nowhere compiles alone. Do not edit by hand;",
        "# run the script again after adding a file or a file-local helper.",
    ]
    for lib, name, files in result:
        lines.append(f"huddle_unity_group({lib} {name}")
        for rel in files:
            lines.append(f"  {rel.replace(os.sep, '/')}")
        lines[-1] += ")"
    return "\n".join(lines) + "\n"


def check():
    """Whether every batch of the committed list is still safe (a new file, listed nowhere, is)."""
    text = open(OUT).read()
    committed = [m.split() for m in re.findall(r"huddle_unity_group\(([^)]*)\)", text)]
    files = [rel for group in committed for rel in group[2:]]
    missing = [rel for rel in files if not os.path.isfile(os.path.join(SRC, rel))]
    local, words = analyse([("", rel) for rel in files if rel not in missing])
    bad = [f"{group[1]}: {rel} is gone" for group in committed for rel in group[2:] if rel in missing]
    for group in committed:
        present = [rel for rel in group[2:] if rel not in missing]
        for i, a in enumerate(present):
            for b in present[i + 1:]:
                if conflict(a, b, local, words):
                    bad.append(f"{group[1]}: {a} and {b} share a name one of them keeps to itself")
    for line in bad:
        print(line, file=sys.stderr)
    if bad:
        print(f"run scripts/unity_groups.py to write {os.path.relpath(OUT, ROOT)} again", file=sys.stderr)
    return 1 if bad else 0


def main():
    if "--check" in sys.argv[1:]:
        return check()
    with open(OUT, "w") as f:
        f.write(render(groups()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
