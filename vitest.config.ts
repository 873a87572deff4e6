import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    projects: [
      { test: { name: "ui", include: ["ui/**/*.test.ts"] } },
      {
        // These start the real program under Wine, often on a busy machine.
        test: {
          name: "desktop",
          include: ["tests/desktop/**/*.test.ts"],
          testTimeout: 180_000,
          hookTimeout: 180_000,
          expect: { poll: { timeout: 30_000, interval: 50 } },
        },
      },
    ],
  },
});
