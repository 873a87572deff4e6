// What a running program costs, as Linux sees its Wine process.
import { readdirSync, readFileSync } from "node:fs";

import type { Program } from "./program.ts";

/** The memory that is the process's own: heap, stacks and written pages. */
export function privateMegabytes({ child }: Program): number {
  return Number(/^RssAnon:\s+(\d+)/m.exec(readFileSync(`/proc/${child.pid}/status`, "utf8"))![1]) / 1024;
}

/** The processor time of its living threads. */
export function processorMs({ child }: Program): number {
  const threads = `/proc/${child.pid}/task`;
  const nanoseconds = (thread: string) => parseInt(readFileSync(`${threads}/${thread}/schedstat`, "utf8"));
  return readdirSync(threads).reduce((sum, thread) => sum + nanoseconds(thread), 0) / 1e6;
}
