#!/usr/bin/python3
"""Lays a classifier where a local run's agent loads it from, as the backend's model service
would have it: packs MODEL_DIR's model.onnx and labels.txt into the shield's model package (a
zip of the two), writes its manifest (schema aishield-model/v1, format onnx.zip), signs it with
the development key into the signed envelope the agent checks, and installs the version in
SHARED/ai-shield (models/VERSION/manifest.json and model.onnx.zip, then current.json). Writes the
key's public half to KEYS_OUT, a JSON list the agent takes with --model-keys.

  install-local-model.py --key PRIVATE --shared SHARED [--side N]
                         [--likely LABEL=THRESHOLD,...] [--strong 0.9] MODEL_DIR KEYS_OUT

The input side is the ONNX model's own (224 when Debian's onnx module cannot tell); the watched
labels are those of the model named Porn, Hentai or Sexy in any case (0.6, 0.6 and 0.8), so a
test's model with the labels "neutral" and "porn" is laid as readily as the real classifier.

PRIVATE is a development key as marvane-seal keygen writes it (the Base64 of the 32-byte
Ed25519 seed, mode 0600); the signature is made by OpenSSL's command line. The version is named
after the package's digest, so laying the same model again changes nothing the agent sees.
"""
import argparse
import base64
import hashlib
import io
import json
import os
import stat
import subprocess
import sys
import tempfile
import zipfile

STORE = "https://models.marvane.corvella.in/aishield/"
WATCHED = {"porn": 0.6, "hentai": 0.6, "sexy": 0.8}
# The DER prefix of a PKCS #8 Ed25519 private key, before its 32-byte seed.
ED25519_PKCS8 = bytes.fromhex("302e020100300506032b657004220420")


def fail(message):
    sys.exit("install-local-model: " + message)


def write_atomically(path, data, mode=0o644):
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    with os.fdopen(handle, "wb") as out:
        out.write(data)
        out.flush()
        os.fsync(out.fileno())
    os.chmod(temporary, mode)
    os.replace(temporary, path)


def read_seed(path):
    info = os.stat(path)
    if stat.S_IMODE(info.st_mode) & 0o077:
        fail(path + ": the key must be readable by its owner alone (mode 0600)")
    seed = base64.b64decode(open(path, "rb").read().strip(), validate=True)
    if len(seed) != 32:
        fail(path + ": not a 32-byte key")
    return seed


def sign(seed, payload):
    """The Ed25519 signature of the payload and the raw public key, through openssl."""
    with tempfile.TemporaryDirectory() as work:
        key = os.path.join(work, "key.der")
        message = os.path.join(work, "payload")
        with open(os.open(key, os.O_WRONLY | os.O_CREAT, 0o600), "wb") as out:
            out.write(ED25519_PKCS8 + seed)
        with open(message, "wb") as out:
            out.write(payload)
        signature = subprocess.run(
            ["openssl", "pkeyutl", "-sign", "-rawin", "-keyform", "DER", "-inkey", key,
             "-in", message], check=True, capture_output=True).stdout
        public = subprocess.run(
            ["openssl", "pkey", "-inform", "DER", "-in", key, "-pubout", "-outform", "DER"],
            check=True, capture_output=True).stdout[-32:]
    if len(signature) != 64:
        fail("openssl gave no Ed25519 signature")
    return signature, public


def package(model_dir):
    """The zip's bytes and the labels; fixed dates, so the same files make the same bytes."""
    labels_text = open(os.path.join(model_dir, "labels.txt"), "rb").read()
    labels = [line for line in labels_text.decode("utf-8").splitlines() if line]
    if not labels:
        fail(model_dir + "/labels.txt names no label")
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in ("model.onnx", "labels.txt"):
            entry = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, open(os.path.join(model_dir, name), "rb").read())
    return data.getvalue(), labels


def input_side(model_file):
    try:
        import onnx
    except ImportError:
        return 224
    dims = onnx.load(model_file).graph.input[0].type.tensor_type.shape.dim
    sides = [d.dim_value for d in dims[2:]]
    return min(sides) if len(sides) == 2 and min(sides) > 0 else 224


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--key", required=True)
    parser.add_argument("--shared", required=True)
    parser.add_argument("--side", type=int)
    parser.add_argument("--likely")
    parser.add_argument("--strong", type=float, default=0.9)
    parser.add_argument("model_dir")
    parser.add_argument("keys_out")
    args = parser.parse_args()

    seed = read_seed(args.key)
    zipped, labels = package(args.model_dir)
    digest = hashlib.sha256(zipped).hexdigest()
    likely = {}
    if args.likely:
        for pair in args.likely.split(","):
            label, _, threshold = pair.partition("=")
            if label not in labels:
                fail("the model has no label " + label)
            likely[label] = float(threshold)
    else:
        likely = {label: WATCHED[label.lower()] for label in labels if label.lower() in WATCHED}
        if not likely:
            fail("the model has none of the labels Porn, Hentai or Sexy: give --likely")
    side = args.side or input_side(os.path.join(args.model_dir, "model.onnx"))
    version = "local-" + digest[:12]
    manifest = {
        "schema": "aishield-model/v1",
        "version": version,
        "format": "onnx.zip",
        "url": STORE + version + "/model.onnx.zip",
        "size": len(zipped),
        "sha256": digest,
        "input": {"width": side, "height": side},
        "labels": labels,
        "likely": likely,
        "strong": args.strong,
        "minBuild": 0,
    }
    payload = json.dumps(manifest, sort_keys=True, separators=(",", ":")).encode()
    signature, public = sign(seed, payload)
    kid = hashlib.sha256(public).hexdigest()[:16]
    envelope = {"payload": base64.b64encode(payload).decode(),
                "sig": base64.b64encode(signature).decode(), "kid": kid}

    root = os.path.join(args.shared, "ai-shield")
    folder = os.path.join(root, "models", version)
    write_atomically(os.path.join(folder, "model.onnx.zip"), zipped)
    write_atomically(os.path.join(folder, "manifest.json"), json.dumps(envelope).encode())
    write_atomically(os.path.join(root, "current.json"), json.dumps({"version": version}).encode())
    write_atomically(args.keys_out, json.dumps([base64.b64encode(public).decode()]).encode() + b"\n")
    print("model %s laid in %s" % (version, root))


if __name__ == "__main__":
    main()
