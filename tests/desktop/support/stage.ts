import { afterAll, afterEach, beforeAll, beforeEach } from "vitest";

import { Desktop, type Rect } from "./desktop.ts";
import { PracticeWindow, type WindowOptions } from "./practice_window.ts";
import { Program, type ProgramOptions } from "./program.ts";

/** One desktop for a test file. What a test opens or starts through it ends with that test. */
export class Stage {
  desktop!: Desktop;
  private cleanUps: (() => Promise<unknown>)[] = [];
  /** Those of the running test, whose output a failure shows. */
  private programs: Program[] = [];
  private windows: PracticeWindow[] = [];

  constructor() {
    beforeAll(async () => {
      this.desktop = await Desktop.start();
    });
    // Where the last test clicked, or in the middle of the screen, the pointer would lie over the next one's
    // windows.
    beforeEach(() => this.desktop.parkMouse());
    afterEach(async ({ task }) => {
      if (task.result?.state === "fail") {
        for (const program of this.programs)
          console.log(`trevale.exe (${program.status}) said:\n${program.output.slice(-20_000)}`);
        for (const window of this.windows) {
          console.log(`"${window.title}" raised:\n${window.raised.map((r) => JSON.stringify(r)).join("\n")}`);
          console.log(`"${window.title}": ${window.account()}`);
        }
      }
      this.programs = [];
      this.windows = [];
      for (const cleanUp of this.cleanUps.splice(0).reverse()) await cleanUp();
    });
    afterAll(() => this.desktop?.stop());
  }

  defer(cleanUp: () => Promise<unknown>): void {
    this.cleanUps.push(cleanUp);
  }

  async openWindow(title?: string, area?: Partial<Rect>, options?: WindowOptions): Promise<PracticeWindow> {
    // Kept before it opens, so that a window that never does is closed and told of too.
    const window = PracticeWindow.launch(this.desktop, title, area, options);
    this.windows.push(window);
    this.defer(() => window.close());
    return window.opened(options);
  }

  /** Starts the program without waiting for it. */
  launch(options?: ProgramOptions): Program {
    const program = new Program(this.desktop, options);
    this.programs.push(program);
    this.defer(() => program.kill());
    return program;
  }

  /** Starts the program and waits until its engine runs. */
  start(options?: ProgramOptions): Promise<Program> {
    return this.launch(options).started();
  }
}
