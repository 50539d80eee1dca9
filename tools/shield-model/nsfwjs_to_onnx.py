#!/usr/bin/python3
"""Converts the MobileNetV2 picture classifier of npm's nsfwjs package (MIT; a Keras layers model
whose weights are uint8-quantised, shipped as JavaScript modules) into an ONNX model the AI
shield's OpenCV runs, and checks the conversion before writing anything:

  * a reference forward pass of the same weights in NumPy, written from the Keras layers' own
    meaning (channels last, padding layers, batch normalisation as it stands), is compared with
    OpenCV's run of the converted model on random pictures: the largest difference of a score
    must stay under 1e-4;
  * two benign generated pictures (a line drawing and a smooth photo-like gradient) must read
    Drawing or Neutral.

The converted graph is channels first (1 x 3 x 224 x 224, RGB scaled to 0..1, as the shield
feeds it), with batch normalisation folded into the convolutions before it and ReLU6 written as
Clip with attributes (opset 10): OpenCV 4.6 refuses the later Clip whose bounds are inputs, and
fuses this one into the convolution before it. The graph is laid out for OpenCV 4.6's CPU
kernels: the strided convolutions' uneven "same" pads as SAME_UPPER (no padding layer copying
their input) and the narrow depthwise convolutions computed wider (see WIDE_ROWS).

  nsfwjs_to_onnx.py MODEL_DIR OUT_DIR

MODEL_DIR holds model.json (the model's topology and weights manifest) and weights.bin (the
shards' bytes in manifest order), as tools/shield-model/make-classifier.sh extracts them from
the package. Writes OUT_DIR/model.onnx and OUT_DIR/labels.txt.
"""
import json
import os
import sys

import numpy as np
import onnx
from onnx import helper, numpy_helper, TensorProto

LABELS = ["Drawing", "Hentai", "Neutral", "Porn", "Sexy"]
SIDE = 224
# The narrowest output of a depthwise convolution that OpenCV 4.6 computes with vector rows
# (measured: 16 columns and wider run at under 1 ns a value on one core, 15 and narrower at 8).
WIDE_ROWS = 16


def fail(message):
    sys.exit("nsfwjs_to_onnx: " + message)


def read_weights(model_dir, manifest):
    data = open(os.path.join(model_dir, "weights.bin"), "rb").read()
    weights, at = {}, 0
    for group in manifest:
        for spec in group["weights"]:
            count = int(np.prod(spec["shape"])) if spec["shape"] else 1
            quant = spec.get("quantization")
            if quant:
                if quant["dtype"] != "uint8":
                    fail("unexpected quantisation " + quant["dtype"])
                raw = np.frombuffer(data, np.uint8, count, at).astype(np.float64)
                value = raw * quant["scale"] + quant["min"]
                at += count
            else:
                value = np.frombuffer(data, np.float32, count, at).astype(np.float64)
                at += 4 * count
            weights[spec["name"]] = value.reshape(spec["shape"])
    if at != len(data):
        fail("the shards hold %d bytes, the manifest %d" % (len(data), at))
    return weights


# ---- the reference pass: the Keras layers as they are, channels last -----------------------------

def same_pads(size, kernel, stride):
    out = -(-size // stride)
    total = max((out - 1) * stride + kernel - size, 0)
    return total // 2, total - total // 2


def windows(x, kernel, stride, pads):
    """x: N,H,W,C padded by pads ((top, bottom), (left, right)); the kernel's taps as views."""
    x = np.pad(x, ((0, 0), pads[0], pads[1], (0, 0)))
    kh, kw = kernel
    oh = (x.shape[1] - kh) // stride[0] + 1
    ow = (x.shape[2] - kw) // stride[1] + 1
    for i in range(kh):
        for j in range(kw):
            yield i, j, x[:, i:i + stride[0] * oh:stride[0], j:j + stride[1] * ow:stride[1], :]


def conv_pads(config, shape):
    kh, kw = config["kernel_size"]
    if config["padding"] == "same":
        return (same_pads(shape[1], kh, config["strides"][0]),
                same_pads(shape[2], kw, config["strides"][1]))
    return ((0, 0), (0, 0))


def reference(layers, weights, picture):
    values = {}
    for layer in layers:
        kind, name, config = layer["class_name"], layer["name"], layer["config"]
        inputs = [values[node[0]] for node in layer["inbound_nodes"][0]] if layer["inbound_nodes"] else []
        if kind == "InputLayer":
            out = picture
        elif kind == "ZeroPadding2D":
            out = np.pad(inputs[0], ((0, 0), tuple(config["padding"][0]), tuple(config["padding"][1]), (0, 0)))
        elif kind == "Conv2D":
            kernel = weights[name + "/kernel"]
            out = 0
            for i, j, tap in windows(inputs[0], config["kernel_size"], config["strides"],
                                     conv_pads(config, inputs[0].shape)):
                out = out + tap @ kernel[i, j]
            if config["use_bias"]:
                out = out + weights[name + "/bias"]
        elif kind == "DepthwiseConv2D":
            kernel = weights[name + "/depthwise_kernel"]
            if config["depth_multiplier"] != 1:
                fail("depth multiplier other than 1")
            out = 0
            for i, j, tap in windows(inputs[0], config["kernel_size"], config["strides"],
                                     conv_pads(config, inputs[0].shape)):
                out = out + tap * kernel[i, j, :, 0]
            if config["use_bias"]:
                out = out + weights[name + "/bias"]
        elif kind == "BatchNormalization":
            gamma = weights[name + "/gamma"] if config["scale"] else 1.0
            beta = weights[name + "/beta"] if config["center"] else 0.0
            out = (inputs[0] - weights[name + "/moving_mean"]) / np.sqrt(
                weights[name + "/moving_variance"] + config["epsilon"]) * gamma + beta
        elif kind == "ReLU":
            out = np.maximum(inputs[0], 0)
            if config.get("max_value") is not None:
                out = np.minimum(out, config["max_value"])
        elif kind == "Add":
            out = sum(inputs)
        elif kind == "AveragePooling2D":
            out = 0
            taps = 0
            for _, _, tap in windows(inputs[0], config["pool_size"], config["strides"], ((0, 0), (0, 0))):
                out, taps = out + tap, taps + 1
            out = out / taps
        elif kind == "Flatten":
            out = inputs[0].reshape(inputs[0].shape[0], -1)
        elif kind == "Dropout":
            out = inputs[0]
        elif kind == "Dense":
            out = inputs[0] @ weights[name + "/kernel"] + weights[name + "/bias"]
            if config["activation"] == "relu":
                out = np.maximum(out, 0)
            elif config["activation"] == "softmax":
                out = np.exp(out - out.max(axis=1, keepdims=True))
                out = out / out.sum(axis=1, keepdims=True)
            elif config["activation"] != "linear":
                fail("activation " + config["activation"])
        else:
            fail("layer of a kind not converted: " + kind)
        values[name] = out
    return out


# ---- the ONNX graph, channels first ---------------------------------------------------------------

def convert(layers, weights):
    nodes, initializers = [], []
    consumers = {}
    for layer in layers:
        for node in (layer["inbound_nodes"][0] if layer["inbound_nodes"] else []):
            consumers.setdefault(node[0], []).append(layer)
    by_name = {layer["name"]: layer for layer in layers}
    tensor = {}     # a Keras layer's output -> the ONNX value holding it
    pending = {}    # a padding layer's name -> its pads, folded into the convolution after it
    shapes = {}     # spatial size (height, width) of a layer's output, for "same" pads
    folded = set()  # batch normalisations folded into the convolution before them
    wide = {}       # a value computed wider than it is -> (its true width, its cut, once made)

    def constant(name, array, kind=np.float32):
        initializers.append(numpy_helper.from_array(np.asarray(array, kind), name))
        return name

    def narrowed(value):
        """A widened value (see below) cut back to its true width, once; others as they are."""
        if value not in wide:
            return value
        width, cut = wide[value]
        if cut is None:
            cut = value + ":cut"
            nodes.append(helper.make_node(
                "Slice", [value, constant(cut + "/starts", [0], np.int64),
                          constant(cut + "/ends", [width], np.int64),
                          constant(cut + "/axes", [3], np.int64)], [cut], name=cut))
            wide[value] = (width, cut)
        return cut

    for layer in layers:
        kind, name, config = layer["class_name"], layer["name"], layer["config"]
        sources = [node[0] for node in layer["inbound_nodes"][0]] if layer["inbound_nodes"] else []
        if kind == "InputLayer":
            tensor[name] = "input"
            shapes[name] = (SIDE, SIDE)
        elif kind == "ZeroPadding2D":
            (top, bottom), (left, right) = config["padding"]
            pending[name] = (top, left, bottom, right)
            tensor[name] = tensor[sources[0]]
            height, width = shapes[sources[0]]
            shapes[name] = (height + top + bottom, width + left + right)
        elif kind in ("Conv2D", "DepthwiseConv2D"):
            source = sources[0]
            height, width = shapes[source]
            kh, kw = config["kernel_size"]
            sh, sw = config["strides"]
            if config["padding"] == "same":
                (t, b), (l, r) = same_pads(height, kh, sh), same_pads(width, kw, sw)
                pads = (t, l, b, r)
            else:
                pads = (0, 0, 0, 0)
            if source in pending:
                pads = tuple(p + q for p, q in zip(pads, pending[source]))
                height, width = shapes[by_name[source]["inbound_nodes"][0][0][0]]
            if kind == "Conv2D":
                kernel = weights[name + "/kernel"].transpose(3, 2, 0, 1)      # O, I, H, W
                group = 1
            else:
                kernel = weights[name + "/depthwise_kernel"].transpose(2, 3, 0, 1)  # C, 1, H, W
                group = kernel.shape[0]
            bias = weights[name + "/bias"] if config["use_bias"] else np.zeros(kernel.shape[0])
            after = consumers.get(name, [])
            if len(after) == 1 and after[0]["class_name"] == "BatchNormalization":
                bn = after[0]
                c = bn["config"]
                gamma = weights[bn["name"] + "/gamma"] if c["scale"] else 1.0
                beta = weights[bn["name"] + "/beta"] if c["center"] else 0.0
                factor = gamma / np.sqrt(weights[bn["name"] + "/moving_variance"] + c["epsilon"])
                kernel = kernel * factor.reshape(-1, 1, 1, 1)
                bias = (bias - weights[bn["name"] + "/moving_mean"]) * factor + beta
                folded.add(bn["name"])
            out = name + ":out"
            padded_h = height + pads[0] + pads[2]
            padded_w = width + pads[1] + pads[3]
            shapes[name] = ((padded_h - kh) // sh + 1, (padded_w - kw) // sw + 1)
            # OpenCV 4.6 runs a depthwise convolution of stride 1 whose output is narrower than
            # WIDE_ROWS a whole scalar loop per row, about ten times slower per value than its
            # vector rows: MobileNetV2's 14 and 7 wide stages cost a third of the pass that way.
            # The input is padded on the right with zeros to a width whose rows vectorise and the
            # extra columns are cut off after the activation; the columns kept are the same sums.
            widen = (kind == "DepthwiseConv2D" and sw == 1 and
                     shapes[name][1] < WIDE_ROWS)
            source_value = narrowed(tensor[source])
            if widen:
                extra = WIDE_ROWS - shapes[name][1]
                padded = name + ":wide"
                top, left, bottom, right = pads
                nodes.append(helper.make_node(
                    "Pad", [source_value], [padded], name=padded, mode="constant",
                    pads=[0, 0, top, left, 0, 0, bottom, right + extra]))
                source_value, pads = padded, (0, 0, 0, 0)
                wide[out] = (shapes[name][1], None)
            # OpenCV pads a convolution only evenly and puts uneven pads in a layer of their own,
            # a copy of the whole input; Keras' uneven "same" pads of the strided convolutions
            # (one more at the end) are ONNX's SAME_UPPER, which OpenCV's convolution does itself.
            (t, b), (l, r) = same_pads(height, kh, sh), same_pads(width, kw, sw)
            if pads != (t, l, b, r) or (t == b and l == r):
                placement = {"pads": list(pads)}
            else:
                placement = {"auto_pad": "SAME_UPPER"}
            nodes.append(helper.make_node(
                "Conv", [source_value, constant(name + "/w", kernel), constant(name + "/b", bias)],
                [out], name=name, kernel_shape=[kh, kw], strides=[sh, sw], group=group,
                **placement))
            tensor[name] = out
        elif kind == "BatchNormalization":
            if name not in folded:
                fail("a batch normalisation after no convolution: " + name)
            tensor[name] = tensor[sources[0]]
            shapes[name] = shapes[sources[0]]
        elif kind == "ReLU":
            # Taken on a widened value as it is: OpenCV fuses the activation into the convolution
            # before it only when it follows the convolution directly.
            out = name + ":out"
            source_value = tensor[sources[0]]
            if config.get("max_value") is not None:
                nodes.append(helper.make_node("Clip", [source_value], [out], name=name,
                                              min=0.0, max=float(config["max_value"])))
            else:
                nodes.append(helper.make_node("Relu", [source_value], [out], name=name))
            if source_value in wide:
                wide[out] = (wide[source_value][0], None)
            tensor[name] = out
            shapes[name] = shapes[sources[0]]
        elif kind == "Add":
            out = name + ":out"
            nodes.append(helper.make_node("Add", [narrowed(tensor[s]) for s in sources], [out],
                                          name=name))
            tensor[name] = out
            shapes[name] = shapes[sources[0]]
        elif kind == "AveragePooling2D":
            out = name + ":out"
            nodes.append(helper.make_node("AveragePool", [narrowed(tensor[sources[0]])], [out], name=name,
                                          kernel_shape=config["pool_size"], strides=config["strides"]))
            tensor[name] = out
            height, width = shapes[sources[0]]
            ph, pw = config["pool_size"]
            shapes[name] = ((height - ph) // config["strides"][0] + 1, (width - pw) // config["strides"][1] + 1)
        elif kind == "Flatten":
            if shapes[sources[0]] != (1, 1):
                fail("a flatten of more than one position would read channels in another order")
            out = name + ":out"
            nodes.append(helper.make_node("Flatten", [narrowed(tensor[sources[0]])], [out], name=name,
                                          axis=1))
            tensor[name] = out
        elif kind == "Dropout":
            tensor[name] = tensor[sources[0]]
        elif kind == "Dense":
            out = name + ":out"
            nodes.append(helper.make_node(
                "Gemm", [narrowed(tensor[sources[0]]), constant(name + "/w", weights[name + "/kernel"].T),
                         constant(name + "/b", weights[name + "/bias"])], [out], name=name,
                transB=1))
            activation = config["activation"]
            if activation in ("relu", "softmax"):
                final = name + ":" + activation
                nodes.append(helper.make_node("Relu" if activation == "relu" else "Softmax", [out],
                                              [final], name=name + "_" + activation,
                                              **({"axis": 1} if activation == "softmax" else {})))
                out = final
            tensor[name] = out
        else:
            fail("layer of a kind not converted: " + kind)

    last = layers[-1]["name"]
    nodes.append(helper.make_node("Identity", [narrowed(tensor[last])], ["scores"], name="scores"))
    graph = helper.make_graph(
        nodes, "nsfwjs_mobilenet_v2",
        [helper.make_tensor_value_info("input", TensorProto.FLOAT, [1, 3, SIDE, SIDE])],
        [helper.make_tensor_value_info("scores", TensorProto.FLOAT, [1, len(LABELS)])],
        initializers)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 10)],
                              producer_name="marvane nsfwjs_to_onnx")
    model.ir_version = 6
    onnx.checker.check_model(model)
    return model


def opencv_scores(model_bytes, pictures):
    import cv2
    net = cv2.dnn.readNetFromONNX(np.frombuffer(model_bytes, np.uint8))
    net.setPreferableBackend(cv2.dnn.DNN_BACKEND_OPENCV)
    net.setPreferableTarget(cv2.dnn.DNN_TARGET_CPU)
    out = []
    for picture in pictures:
        net.setInput(np.ascontiguousarray(picture.transpose(2, 0, 1)[None].astype(np.float32)))
        out.append(net.forward().reshape(-1))
    return np.array(out)


def benign_pictures():
    y, x = np.mgrid[0:SIDE, 0:SIDE] / (SIDE - 1.0)
    drawing = np.ones((SIDE, SIDE, 3))
    for k in range(6):  # black strokes on white paper: circles and a grid of lines
        radius = 0.1 + 0.06 * k
        ring = np.abs(np.hypot(x - 0.5, y - 0.5) - radius) < 0.006
        drawing[ring] = 0
    drawing[(np.abs(x * 8 - np.round(x * 8)) < 0.02) & (y > 0.8)] = 0
    gradient = np.stack([0.35 + 0.4 * y, 0.55 + 0.3 * x * (1 - y), 0.85 - 0.45 * y], axis=2)
    return {"a line drawing": drawing, "a photo-like gradient": gradient}


def main():
    if len(sys.argv) != 3:
        fail("usage: nsfwjs_to_onnx.py MODEL_DIR OUT_DIR")
    model_dir, out_dir = sys.argv[1], sys.argv[2]
    model = json.load(open(os.path.join(model_dir, "model.json")))
    layers = model["modelTopology"]["model_config"]["config"]["layers"]
    weights = read_weights(model_dir, model["weightsManifest"])
    converted = convert(layers, weights).SerializeToString()

    rng = np.random.default_rng(20261219)
    randoms = [rng.random((SIDE, SIDE, 3)) for _ in range(3)]
    expected = np.array([reference(layers, weights, p[None])[0] for p in randoms])
    got = opencv_scores(converted, randoms)
    difference = float(np.abs(expected - got).max())
    print("largest difference from the reference pass on %d random pictures: %.3g"
          % (len(randoms), difference))
    if not difference < 1e-4:
        fail("the converted model differs from the reference pass by %g" % difference)

    benign = benign_pictures()
    for (what, picture), scores in zip(benign.items(), opencv_scores(converted, list(benign.values()))):
        label = LABELS[int(np.argmax(scores))]
        print("%s reads %s (%s)" % (what, label, ", ".join(
            "%s %.3f" % (name, score) for name, score in zip(LABELS, scores))))
        if label not in ("Drawing", "Neutral"):
            fail("%s reads %s" % (what, label))

    os.makedirs(out_dir, exist_ok=True)
    for name, content in (("model.onnx", converted), ("labels.txt", "\n".join(LABELS).encode() + b"\n")):
        temporary = os.path.join(out_dir, "." + name + ".part")
        with open(temporary, "wb") as out:
            out.write(content)
        os.replace(temporary, os.path.join(out_dir, name))
    print("wrote %s" % os.path.join(out_dir, "model.onnx"))


if __name__ == "__main__":
    main()
