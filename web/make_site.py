#!/usr/bin/env python3
"""Finishes the static site in SITE: the version file and the service
worker, whose precache list is every file of the site and whose cache name
is the project's version with a hash of the files' contents, so that any
change makes a new version that replaces the cached one.

usage: make_site.py SITE PROJECT_VERSION SW_TEMPLATE
"""
import hashlib
import json
import os
import sys


def main():
    site, project_version, template = sys.argv[1:4]
    generated = {"sw.js", "version.js"}
    files = sorted(
        os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
        for folder, _, names in os.walk(site) for name in names)
    files = [f for f in files if f not in generated]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(f.read())
    version = f"{project_version}+{digest.hexdigest()[:12]}"

    with open(os.path.join(site, "version.js"), "w", encoding="utf-8") as f:
        f.write(f"// The site's version: the program's, and a hash of its files.\n"
                f"export const version = {json.dumps(version)};\n")
    precache = ["./"] + [f for f in files] + ["version.js"]
    with open(template, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@QUORRIN_SITE_VERSION@", version)
    worker = worker.replace("@QUORRIN_SITE_FILES@", json.dumps(precache, indent=2))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    print(f"make_site: {len(precache)} files, version {version}")


if __name__ == "__main__":
    main()
