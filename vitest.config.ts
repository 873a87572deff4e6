import { defineConfig } from "vitest/config";

// These start the real program under Wine, often on a busy machine.
const patient = {
  testTimeout: 180_000,
  hookTimeout: 180_000,
  expect: { poll: { timeout: 30_000, interval: 50 } },
  globalSetup: "tests/desktop/support/notes.ts",
};

export default defineConfig({
  test: {
    projects: [
      { test: { name: "ui", include: ["ui/**/*.test.ts"] } },
      { test: { name: "desktop", include: ["tests/desktop/**/*.test.ts"], ...patient } },
      { test: { name: "soak", include: ["tests/soak/*.soak.ts"], ...patient } },
    ],
  },
});
