import tailwindcss from "@tailwindcss/vite";
import { defineConfig } from "vite";

export default defineConfig({
  root: "ui",
  plugins: [tailwindcss()],
  server: { port: 5173, strictPort: true },
  build: {
    outDir: "../build/ui",
    emptyOutDir: true,
    // The page's content security policy refuses data: addresses, so nothing may be inlined.
    assetsInlineLimit: 0,
    modulePreload: false,
  },
});
