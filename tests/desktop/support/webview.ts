// The other half of tools/webview_runtime: each web view that the program creates becomes a page in
// Chromium, whose requests, navigations and messages all pass through the program.
import { execFileSync } from "node:child_process";
import { once } from "node:events";
import { createServer, type AddressInfo, type Socket } from "node:net";
import { createInterface } from "node:readline";
import { chromium, type Browser, type BrowserContext } from "playwright-core";

import { built, type Desktop, windowsPath } from "./desktop.ts";
import { until } from "./wait.ts";
import { type RuntimeMessage, type ViewBehaviour, WebView } from "./webview_page.ts";

export const settingsTitle = "Trevale Macro — Configurações";
export const runtimeFolder = built("webview_runtime/99.0.1150.38");
export const runtimeKey = String.raw`HKLM\SOFTWARE\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}`;

export class WebViewRuntime {
  /** Every view created so far, oldest first. */
  readonly views: WebView[] = [];
  /** The rules of the real runtime that the program broke. */
  readonly violations: string[] = [];
  /** How the views created from now on behave. */
  behaviour: ViewBehaviour = {};
  /** What the stand-in has told, one line each, with the time: its connections, environments and views. */
  readonly received: string[] = [];

  private readonly server = createServer((socket) => this.serve(socket));
  private readonly sockets: Socket[] = [];

  private constructor(
    private readonly browser: Browser,
    private readonly context: BrowserContext,
  ) {}

  /** Registers the stand-in as the desktop's WebView2, and starts Chromium. */
  static async install(desktop: Desktop): Promise<WebViewRuntime> {
    const value = ["/v", "EBWebView", "/d", windowsPath(runtimeFolder)];
    await desktop.run("wine", "reg", "add", runtimeKey, ...value, "/f", "/reg:32");

    const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
    const browser = await chromium.launch({
      executablePath,
      args: ["--disable-gpu"],
      ignoreDefaultArgs: ["--hide-scrollbars"],
    });
    // One context for all views, as one user-data folder is: local storage outlives a window.
    const context = await browser.newContext({ locale: "pt-BR" });
    context.setDefaultTimeout(30_000);
    await context.route("**/*", (route) => route.abort());
    const runtime = new WebViewRuntime(browser, context);
    await once(runtime.server.listen(0, "127.0.0.1"), "listening");
    return runtime;
  }

  /** What the program's environment must hold for the stand-in to find this relay. */
  get environment(): Record<string, string> {
    return { WEBVIEW_RELAY_PORT: String((this.server.address() as AddressInfo).port) };
  }

  /** Waits for an open view, the `nth` or a later one, whose page has asked to be shown. */
  async drawnView(nth = 1): Promise<WebView> {
    const view = await until(
      () =>
        `the settings page; the stand-in told:\n${this.account()}\n` +
        `its errors: ${this.views.flatMap((each) => each.errors).join("\n")}`,
      () =>
        this.views
          .slice(nth - 1)
          .find((each) => !each.closed && each.commands.includes("show_settings_window")),
    );
    // Answered after that request, so the window has taken the focus by then.
    await view.invoke("settings_heartbeat");
    return view;
  }

  /** What the stand-in told and what each view's page asked for, or that the program never asked for one. */
  private account(): string {
    const views = this.views.map(
      (view, index) =>
        `view ${index + 1}${view.closed ? " (closed)" : ""} sent: ${view.commands.join(", ") || "nothing"}`,
    );
    const told =
      this.received.length > 0 ? this.received : ["nothing: no web view environment was asked for"];
    return [...told, ...views].join("\n");
  }

  private note(line: string): void {
    this.received.push(`${new Date().toISOString()} ${line}`);
  }

  /** Fails when the program broke a rule. */
  async stop(): Promise<void> {
    for (const socket of this.sockets) socket.destroy();
    this.server.close();
    await this.browser.close();
    if (this.violations.length > 0) throw new Error(`WebView2 was misused:\n${this.violations.join("\n")}`);
  }

  /** One run of the program. */
  private serve(socket: Socket): void {
    const views = new Map<number, WebView>();
    const questions = new Map<number, (answer: unknown) => void>();
    let lastQuestion = 0;

    const ask = (message: object) =>
      new Promise<unknown>((resolve) => {
        questions.set(++lastQuestion, resolve);
        socket.write(`${JSON.stringify({ ...message, ask: lastQuestion })}\n`);
      });

    const receive = (message: RuntimeMessage) => {
      if (message.type === "environment") {
        this.note(`environment (${message.entry})`);
      } else if (message.type === "violation") {
        this.violations.push(message.text);
      } else if (message.type === "answer") {
        questions.get(message.ask)?.(message.value);
        questions.delete(message.ask);
      } else if (message.type === "create") {
        this.note(`view ${this.views.length + 1} created`);
        const view = new WebView(message.options, this.behaviour, (sent) =>
          ask({ ...sent, view: message.view }),
        );
        views.set(message.view, view);
        this.views.push(view);
        view.open(this.context);
      } else {
        const view = views.get(message.view);
        if (view && message.type === "navigate") {
          this.note(`view ${this.views.indexOf(view) + 1} sent to ${message.uri}`);
        }
        view?.obey(message);
      }
    };

    this.note("a program connected");
    this.sockets.push(socket.setNoDelay());
    // A program that ends resets its connection.
    socket.on("error", () => {});
    socket.on("close", () => {
      this.note("its connection closed");
      views.forEach((view) => view.close());
    });
    createInterface({ input: socket })
      .on("line", (line) => receive(JSON.parse(line) as RuntimeMessage))
      .on("error", () => {});
  }
}
