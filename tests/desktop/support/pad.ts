import { closeSync, copyFileSync, openSync, readFileSync, rmSync, writeFileSync, writeSync } from "node:fs";
import { join } from "node:path";

import { built, type Desktop } from "./desktop.ts";
import { until } from "./wait.ts";

const buttonBits = {
  DpadUp: 0x0001,
  DpadDown: 0x0002,
  DpadLeft: 0x0004,
  DpadRight: 0x0008,
  Start: 0x0010,
  Back: 0x0020,
  LS: 0x0040,
  RS: 0x0080,
  LB: 0x0100,
  RB: 0x0200,
  A: 0x1000,
  B: 0x2000,
  X: 0x4000,
  Y: 0x8000,
};
export type PadButton = keyof typeof buttonBits;

/** What is left out rests. Triggers run from 0 to 255, axes from -32768 to 32767 with y upwards. */
export type PadState = { buttons?: PadButton[] } & {
  [input in "lt" | "rt" | "lx" | "ly" | "rx" | "ry"]?: number;
};

// The layout of `PadFile` in tools/pad_library.
const changesAt = 0;
const pollsAt = 4;
const readingsAt = 8;
const readingSize = 16;
const pollTimesAt = readingsAt + 2 * readingSize;
const pollTimeCount = 16384;

/** The controller of every program that starts on this desktop from now on. It is plugged in and rests. */
export class Pad {
  private readonly path: string;
  private changes = 0;

  constructor(desktop: Desktop) {
    const drive = join(desktop.env.WINEPREFIX!, "drive_c");
    // The prefix shares its system folder's files with every other desktop: this one is replaced, not written over.
    const library = join(drive, "windows/system32/xinput1_4.dll");
    rmSync(library, { force: true });
    copyFileSync(built("pad_library/xinput1_4.dll"), library);
    this.path = join(drive, "pad.bin");
    writeFileSync(this.path, Buffer.alloc(pollTimesAt + 4 * pollTimeCount));
    this.set({});
  }

  /** Null unplugs it. */
  set(state: PadState | null): void {
    const reading = Buffer.alloc(readingSize);
    if (state) {
      const { buttons = [], lt = 0, rt = 0, lx = 0, ly = 0, rx = 0, ry = 0 } = state;
      reading.writeUInt32LE(1, 0);
      reading.writeUInt16LE(
        buttons.reduce((bits, button) => bits | buttonBits[button], 0),
        4,
      );
      reading.set([lt, rt], 6);
      [lx, ly, rx, ry].forEach((axis, index) => reading.writeInt16LE(axis, 8 + 2 * index));
    }
    const changes = Buffer.alloc(4);
    changes.writeUInt32LE(++this.changes);
    const file = openSync(this.path, "r+");
    writeSync(file, reading, 0, readingSize, readingsAt + readingSize * (this.changes % 2));
    writeSync(file, changes, 0, 4, changesAt);
    closeSync(file);
  }

  /** Sets it, and waits until the program has read it and come back for the next reading. */
  async hold(state: PadState): Promise<void> {
    this.set(state);
    // The first of the three may have been under way already.
    const goal = this.polls + 3;
    await until("the controller to be read", () => this.polls >= goal);
  }

  async push(button: PadButton): Promise<void> {
    await this.hold({ buttons: [button] });
    await this.hold({});
  }

  get polls(): number {
    return readFileSync(this.path).readUInt32LE(pollsAt);
  }

  /** The milliseconds between the polls that came after that many. */
  intervalsAfter(polls: number): number[] {
    const file = readFileSync(this.path);
    const timeOf = (poll: number) => file.readUInt32LE(pollTimesAt + 4 * (poll % pollTimeCount));
    return Array.from(
      { length: file.readUInt32LE(pollsAt) - polls - 1 },
      (_, index) => ((timeOf(polls + index + 1) - timeOf(polls + index)) >>> 0) / 1000,
    );
  }
}
