#!/usr/bin/python3
"""The web page's build steps that are not compiling: the package made lighter for the
download, and the finished site made ready to play offline and to be served compressed.

  site.py package --from ASSETS --to DIR --caption-source VersionCaption.cpp
      copies the asset package to DIR: PNG pictures optimised losslessly (optipng) where that
      makes them smaller, the caption font cut down to the characters of the version caption
      (fontTools' subsetter), everything else as it is. A file already staged and newer than
      its source is kept.
  site.py finish --site SITE --worker-template service-worker.js FILE...
      writes SITE/sw.js, the service worker that keeps FILE... for offline play under a cache
      named by a hash of their bytes (with each file's own hash, checked as it is kept), and a
      .gz copy beside every FILE that compresses well.
"""
import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

CAPTION_FONT = 'Archive.ttf'
# A compressed copy is kept only when it saves at least this share of the file.
GZIP_WORTH = 0.05
COMPRESSED_TYPES = ('.html', '.js', '.css', '.wasm', '.webmanifest', '.data')


def caption_text(source):
    """The version caption as the game writes it, from its source file."""
    with open(source, encoding='utf-8') as f:
        match = re.search(r'kPlainCaption\[\]\s*=\s*"((?:[^"\\]|\\.)*)"', f.read())
    if not match:
        sys.exit(f'site.py: no kPlainCaption in {source}')
    return bytes(match.group(1), 'utf-8').decode('unicode_escape')


def subset_font(source, target, text):
    from fontTools import subset
    from fontTools.ttLib import TTFont
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']  # the names identify the font; its licence is beside it
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    subset.save_font(font, target, options)
    kept = TTFont(target).getBestCmap()
    missing = sorted({c for c in text if ord(c) not in kept and not c.isspace()})
    if missing:
        sys.exit(f'site.py: the cut-down {CAPTION_FONT} lacks {missing!r}')


def optimise_png(source, target):
    tmp = target + '.tmp'
    shutil.copyfile(source, tmp)
    # Lossless: optipng only tries other filters, compression levels and colour types.
    subprocess.run(['optipng', '-quiet', '-o2', '-strip', 'all', tmp], check=True)
    if os.path.getsize(tmp) >= os.path.getsize(source):
        shutil.copyfile(source, tmp)
    os.replace(tmp, target)


def up_to_date(source, target):
    return os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source)


def package(args):
    os.makedirs(args.to, exist_ok=True)
    wanted = set(os.listdir(args.source))
    for name in os.listdir(args.to):  # files the package no longer has
        if name not in wanted:
            os.remove(os.path.join(args.to, name))
    text = caption_text(args.caption_source)
    pictures = []
    for name in sorted(wanted):
        source = os.path.join(args.source, name)
        target = os.path.join(args.to, name)
        if up_to_date(source, target):
            continue
        if name == CAPTION_FONT:
            subset_font(source, target, text)
        elif name.endswith('.png'):
            pictures.append((source, target))
        else:
            shutil.copyfile(source, target)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for done in [pool.submit(optimise_png, s, t) for s, t in pictures]:
            done.result()
    before = sum(os.path.getsize(os.path.join(args.source, n)) for n in wanted)
    after = sum(os.path.getsize(os.path.join(args.to, n)) for n in wanted)
    print(f'site.py: package {before} bytes, {after} bytes for the page')


def finish(args):
    digest = hashlib.sha256()
    sums = {}
    for name in args.files:
        with open(os.path.join(args.site, name), 'rb') as f:
            data = f.read()
        digest.update(name.encode() + b'\0' + data)
        sums[name] = hashlib.sha256(data).hexdigest()
    version = digest.hexdigest()[:16]
    with open(args.worker_template, encoding='utf-8') as f:
        worker = f.read()
    # The page itself is index.html under the folder's own address too. A package's files
    # carry the picture density they are for (1 or 2); the rest serve every screen (0).
    def density(name):
        if name.startswith('minigames-2x'):
            return 2
        return 1 if name in ('minigames.data', 'minigames-data.js') else 0
    files = [['./', sums['index.html'], 0]] + [[name, sums[name], density(name)] for name in args.files]
    worker = worker.replace('@BUILD@', version).replace('@FILES@', json.dumps(files))
    with open(os.path.join(args.site, 'sw.js'), 'w', encoding='utf-8') as f:
        f.write(worker)
    for name in args.files + ['sw.js']:
        path = os.path.join(args.site, name)
        packed = path + '.gz'
        if not name.endswith(COMPRESSED_TYPES):
            continue
        with open(path, 'rb') as f:
            data = f.read()
        small = gzip.compress(data, compresslevel=9, mtime=0)
        if len(small) <= len(data) * (1 - GZIP_WORTH):
            with open(packed, 'wb') as f:
                f.write(small)
        elif os.path.exists(packed):
            os.remove(packed)
    print(f'site.py: build {version}')


def main():
    parser = argparse.ArgumentParser()
    steps = parser.add_subparsers(dest='step', required=True)
    p = steps.add_parser('package')
    p.add_argument('--from', dest='source', required=True)
    p.add_argument('--to', required=True)
    p.add_argument('--caption-source', required=True)
    f = steps.add_parser('finish')
    f.add_argument('--site', required=True)
    f.add_argument('--worker-template', required=True)
    f.add_argument('files', nargs='+')
    args = parser.parse_args()
    package(args) if args.step == 'package' else finish(args)


if __name__ == '__main__':
    main()
