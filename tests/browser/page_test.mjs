// The remote service's page in a real browser: the demo listens, headless Chromium opens
// the address the demo printed, searches for Gadget1 and shows its properties.
//
//   ORVEX_DEMO=build/bin/orvex-demo node --test tests/browser/
//
// Chromium is the one on PATH (or CHROMIUM); ORVEX_PAGE_SCREENSHOT=FILE saves a picture
// of the page once it shows the gadget.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, existsSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

const demo = process.env.ORVEX_DEMO || "build/bin/orvex-demo";

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  return null;
}

// The demo listening on a free port, with the "ADDRESS:PORT TOKEN" of its listen file.
async function startDemo(folder) {
  const listenFile = join(folder, "listen");
  const program = spawn(demo, ["--headless"], {
    env: { ...process.env, ORVEX_LISTEN: "127.0.0.1:0", ORVEX_LISTEN_FILE: listenFile },
    stdio: ["ignore", "ignore", "pipe"],
  });
  let errors = "";
  program.stderr.on("data", (chunk) => (errors += chunk));
  for (let waited = 0; !existsSync(listenFile); waited += 20) {
    if (waited > 30000 || program.exitCode !== null) throw new Error("the demo did not listen:\n" + errors);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  const [address, token] = readFileSync(listenFile, "utf8").trim().split(" ");
  return { program, address, token };
}

async function api(listening, method, path, body) {
  const response = await fetch(`http://${listening.address}${path}`, {
    method,
    headers: { Authorization: `Bearer ${listening.token}`, "Content-Type": "application/json" },
    body: body === undefined ? (method === "POST" ? "" : undefined) : JSON.stringify(body),
  });
  return { status: response.status, body: await response.json() };
}

const browserPath = chromiumPath();

test("the page finds Gadget1 and shows its properties", { skip: !browserPath && "no Chromium" }, async () => {
  const folder = mkdtempSync(join(tmpdir(), "orvex-page-"));
  const listening = await startDemo(folder);
  const flags = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync"];
  if (process.getuid?.() === 0) flags.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: browserPath, headless: true, args: flags });
  try {
    const page = await browser.newPage({ viewport: { width: 1100, height: 760 } });
    await page.goto(`http://${listening.address}/?token=${listening.token}`);
    assert.equal(new URL(page.url()).searchParams.get("token"), null, "the token leaves the address bar");

    await page.getByRole("treeitem").first().waitFor();
    await page.getByLabel("Find a component").fill("Gadget1");
    const gadget = page.getByRole("button", { name: /^Gadget1 TSampleGadget/ });
    await gadget.waitFor();
    assert.equal(await page.locator("#tree button:visible").count(), 2, "the data module and its gadget");
    await gadget.click();

    const count = page.locator("#object tr[data-name='Count'] td.value");
    await count.waitFor();
    const shown = await count.textContent();
    const inProgram = await api(listening, "GET", "/api/object?path=DemoData.Gadget1");
    const row = inProgram.body.properties.find((property) => property.name === "Count");
    // The timer counts on; the page reads again each second.
    assert.ok(Math.abs(Number(shown) - Number(row.text)) <= 2, `page ${shown}, program ${row.text}`);
    await page.locator("#object h3", { hasText: "Events" }).waitFor();
    assert.equal(await page.locator("#object tr[data-name='OnChange'] td.value").textContent(), "Gadget1Change");

    if (process.env.ORVEX_PAGE_SCREENSHOT) await page.screenshot({ path: process.env.ORVEX_PAGE_SCREENSHOT });
  } finally {
    await browser.close();
    await api(listening, "POST", "/api/quit");
    await new Promise((resolve) => listening.program.exitCode !== null ? resolve() : listening.program.on("exit", resolve));
    rmSync(folder, { recursive: true, force: true });
  }
  assert.equal(listening.program.exitCode, 0);
});
