// The Orvex page: the program's forms and components, and the chosen one's rows.
// It talks to the service that served it, with the token of the address it was opened
// with (/?token=...), which it keeps for the tab and takes out of the address bar.
"use strict";

const token = (() => {
  const url = new URL(location.href);
  const given = url.searchParams.get("token");
  if (given) {
    sessionStorage.setItem("orvex-token", given);
    url.searchParams.delete("token");
    history.replaceState(null, "", url.pathname + url.search + url.hash);
  }
  return given || sessionStorage.getItem("orvex-token") || "";
})();

const treeList = document.getElementById("tree");
const search = document.getElementById("search");
const objectPane = document.getElementById("object");
const statusLine = document.getElementById("status");

let chosenId = null;

function showStatus(text, isError) {
  statusLine.textContent = text;
  statusLine.classList.toggle("error", Boolean(isError));
}

async function api(path) {
  const response = await fetch(path, { headers: { Authorization: "Bearer " + token } });
  const body = await response.json();
  if (!response.ok) throw new Error(body.error || response.statusText);
  return body;
}

function element(tag, attributes, ...children) {
  const made = document.createElement(tag);
  Object.assign(made, attributes || {});
  for (const child of children) made.append(child);
  return made;
}

// --- The tree -----------------------------------------------------------------

function nodeItem(node) {
  const label = element("button", { type: "button", title: node.path || node.id });
  label.dataset.id = node.id;
  label.append(node.name || "(no name)", " ", element("span", { className: "class" }, node.class));
  label.classList.toggle("chosen", node.id === chosenId);
  label.addEventListener("click", () => choose(node.id));
  const item = element("li", { role: "treeitem" }, label);
  item.dataset.search = ((node.name || "") + " " + node.class).toLowerCase();
  if (node.components && node.components.length) {
    item.append(element("ul", { role: "group" }, ...node.components.map(nodeItem)));
  }
  return item;
}

// Shows the items whose name or class holds the text, with the items above them.
function filterTree() {
  const text = search.value.trim().toLowerCase();
  const walk = (item) => {
    const below = [...item.querySelectorAll(":scope > ul > li")].map(walk).some(Boolean);
    const shown = !text || below || item.dataset.search.includes(text);
    item.classList.toggle("hidden", !shown);
    return shown;
  };
  [...treeList.children].forEach(walk);
}

async function loadTree() {
  try {
    const tree = await api("/api/tree");
    treeList.replaceChildren(...tree.roots.map(nodeItem));
    filterTree();
    showStatus("");
  } catch (error) {
    showStatus("The program cannot be reached: " + error.message, true);
  }
}

// --- The chosen object ----------------------------------------------------------

function rowsTable(rows, withType) {
  const head = element("tr", null, element("th", null, "Name"));
  if (withType) head.append(element("th", null, "Type"));
  head.append(element("th", null, "Value"));
  const body = [];
  const add = (row, sub) => {
    const line = element("tr", { className: sub ? "sub" : "" },
      element("td", { className: "name" }, row.name));
    if (withType) line.append(element("td", { className: "type" }, row.type));
    line.append(element("td", { className: "value" }, row.text));
    line.dataset.name = row.name;
    body.push(line);
    for (const inner of row.properties || []) add(inner, true);
  };
  rows.forEach((row) => add(row, false));
  return element("table", null, element("thead", null, head), element("tbody", null, ...body));
}

function showObject(object) {
  const parts = [element("h2", null, (object.name || "(no name)") + ": " + object.class)];
  if (object.path) parts.push(element("p", { className: "note" }, object.path));
  if (object.error) parts.push(element("p", { className: "note" }, "Stopped at: " + object.error));
  parts.push(element("h3", null, "Properties"), rowsTable(object.properties, true));
  parts.push(element("h3", null, "Events"), rowsTable(object.events, false));
  parts.push(element("h3", null, "Data"), rowsTable(object.data, true));
  objectPane.replaceChildren(...parts);
}

async function loadObject() {
  if (!chosenId) return;
  try {
    showObject(await api("/api/object?id=" + encodeURIComponent(chosenId)));
  } catch (error) {
    objectPane.replaceChildren(element("p", { className: "hint" }, error.message));
  }
}

function choose(id) {
  chosenId = id;
  for (const button of treeList.querySelectorAll("button"))
    button.classList.toggle("chosen", button.dataset.id === id);
  loadObject();
}

search.addEventListener("input", filterTree);
if (!token) showStatus("Open this page with the address the program printed (/?token=...).", true);
loadTree();
setInterval(loadTree, 5000);
setInterval(loadObject, 1000);
