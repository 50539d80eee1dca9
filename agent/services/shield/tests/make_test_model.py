#!/usr/bin/python3
"""Makes a tiny model package for the shield's tests: a zip holding "model.onnx" and
"labels.txt". The model averages each colour channel of its input and scores the label given by
--flagged high on reddish pictures (red well above green and blue), the first label otherwise.

    make_test_model.py out.zip --labels neutral,porn --flagged porn [--side 64] [--entry ../x]
        [--compress] [--label-padding 100000]
"""
import argparse
import io
import zipfile

import numpy as np
import onnx
from onnx import helper, TensorProto, numpy_helper


def model_bytes(labels, flagged, side):
    count = len(labels)
    weights = np.zeros((count, 3), dtype=np.float32)
    bias = np.zeros((count,), dtype=np.float32)
    if flagged is not None:
        weights[labels.index(flagged), :] = [24.0, -24.0, -24.0]
        bias[labels.index(flagged)] = -4.0
    nodes = [
        helper.make_node("GlobalAveragePool", ["input"], ["pooled"]),
        helper.make_node("Flatten", ["pooled"], ["flat"], axis=1),
        helper.make_node("Gemm", ["flat", "weights", "bias"], ["logits"], transB=1),
        helper.make_node("Softmax", ["logits"], ["scores"], axis=1),
    ]
    graph = helper.make_graph(
        nodes, "shield-test",
        [helper.make_tensor_value_info("input", TensorProto.FLOAT, ["n", 3, side, side])],
        [helper.make_tensor_value_info("scores", TensorProto.FLOAT, ["n", count])],
        [numpy_helper.from_array(weights, "weights"), numpy_helper.from_array(bias, "bias")])
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 11)])
    model.ir_version = 6
    onnx.checker.check_model(model)
    return model.SerializeToString()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--labels", default="neutral,porn")
    parser.add_argument("--flagged", default="porn")
    parser.add_argument("--package-labels", help="labels.txt as written, when other")
    parser.add_argument("--side", type=int, default=64)
    parser.add_argument("--entry", action="append", default=[], help="a further entry's name")
    parser.add_argument("--compress", action="store_true", help="deflate the entries")
    parser.add_argument("--label-padding", type=int, default=0,
                        help="blank lines after the labels, which readers skip")
    args = parser.parse_args()
    labels = args.labels.split(",")
    flagged = args.flagged if args.flagged in labels else None
    written = (args.package_labels or args.labels).split(",")
    method = zipfile.ZIP_DEFLATED if args.compress else zipfile.ZIP_STORED
    with zipfile.ZipFile(args.out, "w", compression=method) as package:
        package.writestr("model.onnx", model_bytes(labels, flagged, args.side))
        package.writestr("labels.txt", "\n".join(written) + "\n" * (1 + args.label_padding))
        for name in args.entry:
            info = zipfile.ZipInfo(name)
            package.writestr(info, b"stray")


if __name__ == "__main__":
    main()
