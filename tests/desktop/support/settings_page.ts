import type { Locator, Page } from "playwright-core";
import { expect, onTestFinished } from "vitest";

import type { Config } from "../../../ui/bridge/config.ts";
import type { ConfigSnapshot } from "../../../ui/bridge/results.ts";
import { screenshotPath } from "./desktop.ts";
import type { WebView } from "./webview_page.ts";

const defaultSize = { width: 900, height: 630 };
const minimumSize = { width: 660, height: 520 };

/** The settings page as a user finds their way around it: by the names on the screen. */
export class SettingsPage {
  readonly page: Page;

  /** The running test fails if the page logs an error, breaks its security policy or reaches for the network. */
  constructor(readonly view: WebView) {
    this.page = view.page;
    onTestFinished(() => expect([...view.errors, ...view.escaped]).toEqual([]));
  }

  button(name: string | RegExp, within: Locator | Page = this.page): Locator {
    return within.getByRole("button", { name, exact: true });
  }

  /** An input, a drop-down or a switch. */
  field(label: string): Locator {
    return this.page.getByLabel(label, { exact: true });
  }

  /** A tab's name may end in its badge. */
  tab(label: string): Locator {
    return this.page.getByRole("tab", { name: label });
  }

  card(title: string): Locator {
    return this.page.locator("section", { has: this.page.getByRole("heading", { name: title }) }).last();
  }

  row(name: string): Locator {
    return this.page.getByRole("listitem", { name, exact: true });
  }

  /** A named box inside a card. */
  group(name: string | RegExp): Locator {
    return this.page.getByRole("group", { name, exact: true });
  }

  async open(screen: string, tab?: string): Promise<void> {
    await this.button(screen, this.page.getByRole("navigation")).click();
    if (tab) await this.tab(tab).click();
  }

  /** Types over a field's text key by key, and leaves the focus in it. */
  async type(label: string, text: string): Promise<void> {
    await this.field(label).selectText();
    await this.field(label).pressSequentially(text);
  }

  async confirm(label: string): Promise<void> {
    await this.button(label, this.page.getByRole("dialog")).click();
  }

  async expectStatus(text: string): Promise<void> {
    await expect.poll(() => this.page.locator("footer").getByRole("status").innerText()).toContain(text);
  }

  /** Saves with the footer's button, or with Ctrl+S, and gives the configuration then in force. */
  async save({ byShortcut = false } = {}): Promise<Config> {
    if (byShortcut) await this.page.keyboard.press("Control+s");
    else await this.button("Salvar e aplicar").click();
    await this.button("Nada para salvar").waitFor();
    return this.saved();
  }

  async saved(): Promise<Config> {
    return (await this.view.invoke<ConfigSnapshot>("get_config_revision")).config;
  }

  /** Saves the whole scrolled height at the window's default and minimum sizes, and fails if anything sticks out sideways. */
  async photograph(name: string): Promise<void> {
    for (const size of [minimumSize, defaultSize]) {
      await this.page.setViewportSize(size);
      await this.button(size === minimumSize ? "Expandir menu lateral" : "Recolher menu lateral").waitFor();
      await this.page.evaluate(() =>
        document
          .getAnimations()
          .filter((a) => a instanceof CSSTransition)
          .forEach((a) => a.finish()),
      );
      expect(await this.page.evaluate(overflowingBoxes), `${name} at ${size.width}`).toEqual([]);

      const hidden = await this.page
        .locator("main")
        .evaluate((main) => main.scrollHeight - main.clientHeight);
      await this.page.setViewportSize({ width: size.width, height: size.height + hidden });
      await this.page.screenshot({ path: screenshotPath(`page-${name}-${size.width}`) });
    }
    await this.page.setViewportSize(defaultSize);
  }
}

/** Runs in the page. */
function overflowingBoxes(): string[] {
  return [...document.querySelectorAll<HTMLElement>("header, main, footer, section, .inset, button:has(kbd)")]
    .filter((box) => box.scrollWidth > box.clientWidth + 1)
    .map((box) => box.innerText.slice(0, 60));
}
