// Connects to the host as the product's extension does: hello first, then a beat every second
// while the connection lasts.
const port = chrome.runtime.connectNative("in.corvella.marvane");
const report = {v: 1, browser: "chrome", profile: "test", version: "1.2.0", state: "on"};
port.postMessage({type: "hello", ...report});
const beating = setInterval(() => port.postMessage({type: "beat", ...report}), 1000);
port.onDisconnect.addListener(() => clearInterval(beating));
