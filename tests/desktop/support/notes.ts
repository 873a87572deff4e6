// What a desktop cannot do on this machine, said once before the tests start their desktops.
import { execFileSync } from "node:child_process";

import { projectRoot } from "./desktop.ts";

export default function setup(): void {
  if (process.env.TREVALE_DESKTOP_NOTED) return;
  execFileSync(`${projectRoot}/scripts/desktop`, ["--notes"], { stdio: "inherit" });
  process.env.TREVALE_DESKTOP_NOTED = "1";
}
