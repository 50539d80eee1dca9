// Answers the host's tab messages as docs/tab-messages.md says the product's extension does:
// the front tab, the tabs of a host, and a move to the block page only while the tab still
// shows the host and only to the block page's own address.
const port = chrome.runtime.connectNative("in.corvella.marvane");
const report = {v: 1, browser: "chrome", profile: "test", version: "1.2.0", state: "on"};
port.postMessage({type: "hello", ...report});
const beating = setInterval(() => port.postMessage({type: "beat", ...report}), 1000);
port.onDisconnect.addListener(() => clearInterval(beating));

const blockPage = /^http:\/\/127\.0\.0\.1:([1-9][0-9]{3,4})\/blocked$/;
const hostName = /^(?=.*[a-z-])[a-z0-9-]+(\.[a-z0-9-]+)+$/;

function hostOf(url) {
  try {
    const parsed = new URL(url);
    return parsed.protocol === "http:" || parsed.protocol === "https:" ? parsed.hostname : "";
  } catch (e) {
    return "";
  }
}
function shows(tab, host) {
  const h = hostOf(tab.url || "");
  return h === host || h.endsWith("." + host);
}
function describe(tab) {
  return {window: tab.windowId, tab: tab.id, url: tab.url || "", title: tab.title || ""};
}

port.onMessage.addListener(async (m) => {
  if (m.v !== 1 || !Number.isInteger(m.id) || m.id < 1) return;
  if (m.type === "frontTab") {
    const [tab] = await chrome.tabs.query({active: true, lastFocusedWindow: true});
    port.postMessage(tab ? {type: "frontTabIs", v: 1, id: m.id, tab: describe(tab)}
                         : {type: "frontTabIs", v: 1, id: m.id});
  } else if (m.type === "findTabs" && hostName.test(m.host)) {
    const tabs = (await chrome.tabs.query({})).filter((t) => shows(t, m.host));
    port.postMessage({type: "tabsFound", v: 1, id: m.id, tabs: tabs.slice(0, 256).map(describe)});
  } else if (m.type === "moveTab" && hostName.test(m.host) && blockPage.test(m.url)) {
    let result = "gone";
    try {
      const tab = await chrome.tabs.get(m.tab);
      if (tab.windowId === m.window && shows(tab, m.host)) {
        await chrome.tabs.update(tab.id, {url: m.url});
        result = "moved";
      }
    } catch (e) {
      result = "gone";
    }
    port.postMessage({type: "tabMoved", v: 1, id: m.id, result});
  }
});
