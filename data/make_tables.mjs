#!/usr/bin/env node
// Makes the three sky tables and their licence notice again from their source. Needs npm and a network;
// the build does not run it.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const source = "d3-celestial@0.7.35";
const faintestMagnitude = 7.0;

const folder = mkdtempSync(join(tmpdir(), "orvane-"));
const run = (command, ...args) => execFileSync(command, args, { cwd: folder, encoding: "utf8", maxBuffer: 1e8 });
const archive = run("npm", "pack", "--silent", "--ignore-scripts", source).trim();
const read = (name) => run("tar", "-xOzf", archive, `package/${name}`);
const features = (name) => JSON.parse(read(`data/${name}`)).features;
const write = (name, lines) => writeFileSync(new URL(name, import.meta.url), lines.join("\n") + "\n");

// The source's right ascensions run from -180 to 180 degrees.
const position = ([ra, dec]) => `${((ra + 360) % 360).toFixed(4)},${dec.toFixed(4)}`;

write("stars.csv", [
  "right_ascension,declination,magnitude",
  ...features("stars.8.json")
    .filter((star) => star.properties.mag <= faintestMagnitude)
    .sort((a, b) => a.properties.mag - b.properties.mag)
    .map((star) => `${position(star.geometry.coordinates)},${star.properties.mag.toFixed(2)}`),
]);

const strokes = features("constellations.lines.json").flatMap((figure) =>
  figure.geometry.coordinates.map((vertices) => ({ name: figure.id, vertices })));
write("constellation_lines.csv", [
  "right_ascension,declination,stroke,constellation",
  ...strokes.flatMap(({ name, vertices }, index) => vertices.map((at) => `${position(at)},${index + 1},${name}`)),
]);

write("deep_sky.csv", [
  "right_ascension,declination,name",
  ...features("messier.json").map((object) => `${position(object.geometry.coordinates)},${object.id}`),
]);

write("LICENSE.sky-tables", [read("LICENSE").replaceAll("\r", "").trimEnd()]);
rmSync(folder, { recursive: true });
