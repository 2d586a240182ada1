// Writes the country list and the flag sheet under data/Country/ from the pinned packages.
// Run from this folder after `npm ci`: node build.js
"use strict";

const fs = require("fs");
const path = require("path");
const { Resvg } = require("@resvg/resvg-js");
const countries = require("i18n-iso-countries");

countries.registerLocale(require("i18n-iso-countries/langs/en.json"));
countries.registerLocale(require("i18n-iso-countries/langs/zh.json"));

const OUT = path.resolve(__dirname, "../../data/Country");
const FLAGS = path.join(path.dirname(require.resolve("flag-icons/package.json")), "flags/4x3");

const FLAG_W = 64;
const FLAG_H = 48;
const PAD = 2; // edge pixels repeated around each flag so scaled drawing does not bleed
const COLUMNS = 16;
// The game shows this flag for TW, HK and MO, by position; it stays there whatever else changes.
const FIXED = { CN: 57 };
// Assigned by the package but not by ISO 3166-1.
const NOT_ISO = new Set(["XK"]);

function flagFile(code) {
  return path.join(FLAGS, code.toLowerCase() + ".svg");
}

function isoCodes() {
  const codes = Object.keys(countries.getAlpha2Codes()).filter((c) => !NOT_ISO.has(c));
  const missing = codes.filter((c) => !fs.existsSync(flagFile(c)));
  if (missing.length) throw new Error("no flag picture for " + missing.join(", "));
  return codes.sort();
}

// Code order, with the fixed positions taken out and put back where they belong.
function sheetOrder(codes) {
  const order = codes.filter((c) => !(c in FIXED));
  for (const [code, index] of Object.entries(FIXED).sort((a, b) => a[1] - b[1])) {
    if (!codes.includes(code)) throw new Error("fixed flag " + code + " is not among the codes");
    order.splice(index, 0, code);
  }
  return order;
}

function countryList(codes) {
  const list = codes.map((code) => ({
    name: countries.getName(code, "en"),
    code,
    cn_name: countries.getName(code, "zh"),
    flag: code,
  }));
  for (const c of list) if (!c.name || !c.cn_name) throw new Error("no name for " + c.code);
  return list.sort((a, b) => a.name.localeCompare(b.name, "en") || a.code.localeCompare(b.code));
}

function renderPng(svg, width) {
  return new Resvg(svg, { fitTo: { mode: "width", value: width } }).render().asPng();
}

function writeSheet(order) {
  const pitchW = FLAG_W + 2 * PAD;
  const pitchH = FLAG_H + 2 * PAD;
  const rows = Math.ceil(order.length / COLUMNS);
  const width = COLUMNS * pitchW;
  const height = rows * pitchH;
  const images = [];
  const slices = [];
  order.forEach((code, i) => {
    const x = (i % COLUMNS) * pitchW + PAD;
    const y = Math.floor(i / COLUMNS) * pitchH + PAD;
    const svg = fs.readFileSync(flagFile(code), "utf8");
    const flag = "data:image/png;base64," + renderPng(svg, FLAG_W).toString("base64");
    const wide = "data:image/png;base64," + renderPng(svg, FLAG_W + 2 * PAD).toString("base64");
    images.push(
      `<image x="${x - PAD}" y="${y - PAD}" width="${pitchW}" height="${pitchH}" preserveAspectRatio="none" href="${wide}"/>`,
      `<image x="${x}" y="${y}" width="${FLAG_W}" height="${FLAG_H}" href="${flag}"/>`
    );
    slices.push({ name: code, rect: [x, y, FLAG_W, FLAG_H] });
  });
  const atlas =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `viewBox="0 0 ${width} ${height}">${images.join("")}</svg>`;
  fs.writeFileSync(path.join(OUT, "country_flag.png"), new Resvg(atlas, { imageRendering: 1 }).render().asPng());
  const lines = slices.map((s) => "  " + JSON.stringify(s));
  fs.writeFileSync(path.join(OUT, "country_flag.sheet.json"), '{"slices": [\n' + lines.join(",\n") + "\n]}\n");
}

function writeList(list) {
  const lines = list.map((c) => "  " + JSON.stringify(c));
  fs.writeFileSync(path.join(OUT, "Country-CN.json"), '{"countrylist": [\n' + lines.join(",\n") + "\n]}\n");
}

// Both packages are MIT: their notices travel with what is made from them.
function copyLicences() {
  for (const pkg of ["flag-icons", "i18n-iso-countries"]) {
    const from = path.join(path.dirname(require.resolve(pkg + "/package.json")), "LICENSE");
    fs.copyFileSync(from, path.join(OUT, "LICENSE-" + pkg + ".txt"));
  }
}

function main() {
  fs.mkdirSync(OUT, { recursive: true });
  copyLicences();
  const codes = isoCodes();
  const order = sheetOrder(codes);
  writeSheet(order);
  writeList(countryList(codes));
  console.log(`${codes.length} countries; sheet position 57 is ${order[57]}`);
}

main();
