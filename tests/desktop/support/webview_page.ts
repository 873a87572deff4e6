import type { BrowserContext, CDPSession, Page, Route } from "playwright-core";
import { mirrorPage, replayInput, type WindowInput } from "./webview_mirror.ts";

export interface EnvironmentOptions {
  entry: "runtime" | "loader";
  userDataDir: string;
  browserArguments: string;
  language: string;
}

type ViewOrder = { view: number } & (
  | { type: "set"; name: string; value: unknown }
  | { type: "navigate"; uri: string }
  | { type: "post"; json: string }
  | { type: "close" }
  | ({ type: "input" } & WindowInput)
);

export type RuntimeMessage =
  | { type: "violation"; text: string }
  | { type: "answer"; ask: number; value: unknown }
  | { type: "environment"; entry: EnvironmentOptions["entry"] }
  | { type: "create"; view: number; options: EnvironmentOptions }
  | ViewOrder;

export interface ViewBehaviour {
  /** Creation ends with this HRESULT. */
  failure?: number;
  /** The page is never loaded. */
  blank?: boolean;
  /** The relay gives the page's life signs too, so that a busy machine cannot set off the watchdog. */
  vouched?: boolean;
  /** The program's window shows the page and passes on the mouse and keyboard. */
  mirrored?: boolean;
}

export interface HostMessage {
  id?: number | null;
  ok?: boolean;
  value?: unknown;
  error?: string;
  event?: string;
  listener?: number;
  payload?: unknown;
}

export const pageOrigin = "http://trevale.localhost";

const channelScript = `{
  const webview = new EventTarget();
  webview.postMessage = (message) => toRelay(JSON.stringify({ source: location.href, json: JSON.stringify(message) }));
  (window.chrome ??= {}).webview = webview;
}`;

/** One web view of the program. */
export class WebView {
  page!: Page;
  closed = false;
  /** The properties that the program has set. */
  readonly properties: Record<string, unknown> = {};
  /** The commands that the page has sent, in order. */
  readonly commands: string[] = [];
  /** The page's requests that would have reached the network. */
  readonly escaped: string[] = [];
  /** The page's uncaught exceptions and console errors, policy violations among them. */
  readonly errors: string[] = [];

  private frozen = false;
  private session!: CDPSession;
  private heartbeat?: NodeJS.Timeout;
  private readonly watchers = new Set<(message: HostMessage) => void>();
  // Far from the page's own numbers.
  private lastId = 2 ** 40;

  constructor(
    readonly options: EnvironmentOptions,
    private readonly behaviour: ViewBehaviour,
    private readonly raise: (message: object) => Promise<unknown>,
  ) {}

  /** Calls a command as the page would. Rejects with the host's error text. */
  async invoke<T = unknown>(
    command: string,
    args: object = {},
    source = `${pageOrigin}/index.html`,
  ): Promise<T> {
    const id = ++this.lastId;
    const reply = await this.exchange(JSON.stringify({ id, command, args }), id, source);
    if (!reply.ok) throw new Error(reply.error);
    return reply.value as T;
  }

  /** Sends any JSON text, and waits for the reply that carries `id`. */
  exchange(json: string, id: number | null, source = `${pageOrigin}/index.html`): Promise<HostMessage> {
    return new Promise((resolve) => {
      const stop = this.watch((message) => {
        if (message.id !== id) return;
        stop();
        resolve(message);
      });
      void this.raise({ type: "message", source, json });
    });
  }

  /** The payloads of an event from now on; the list grows as they come. */
  async listen<T = unknown>(event: string): Promise<T[]> {
    const payloads: T[] = [];
    const heard: HostMessage[] = [];
    const stop = this.watch((message) => heard.push(message));
    const listener = await this.invoke<number>("plugin:event|listen", { event });
    const keep = (message: HostMessage) =>
      message.listener === listener && payloads.push(message.payload as T);
    stop();
    heard.forEach(keep);
    this.watch(keep);
    return payloads;
  }

  /** Sees every message of the program to the page, until the result is called. */
  watch(watcher: (message: HostMessage) => void): () => void {
    this.watchers.add(watcher);
    return () => this.watchers.delete(watcher);
  }

  /** From now on nothing is heard from the page, as when its process hangs. */
  freeze(): void {
    this.frozen = true;
    clearInterval(this.heartbeat);
  }

  /** Reports a COREWEBVIEW2_PROCESS_FAILED_KIND. */
  async failProcess(kind: number): Promise<void> {
    await this.raise({ type: "process-failed", kind });
  }

  /** The COREWEBVIEW2_PERMISSION_STATE that the program gives to a request. */
  askPermission(): Promise<unknown> {
    return this.raise({ type: "permission" });
  }

  open(context: BrowserContext): void {
    const { failure } = this.behaviour;
    if (failure) return void this.raise({ type: "created", result: failure | 0 });
    this.later(this.openPage(context).then(() => this.raise({ type: "created", result: 0 })));
  }

  close(): void {
    this.closed = true;
    clearInterval(this.heartbeat);
    if (this.page) this.later(this.page.close());
  }

  obey(order: ViewOrder): void {
    switch (order.type) {
      case "set":
        this.properties[order.name] = order.value;
        if (order.name === "size")
          this.later(this.page.setViewportSize(order.value as { width: number; height: number }));
        return;
      case "navigate":
        // An invisible view would get no animation frames.
        if (!this.behaviour.blank && this.properties.visible) this.later(this.page.goto(order.uri));
        if (this.behaviour.vouched) this.vouch();
        return;
      case "post":
        return this.deliver(order.json);
      case "input":
        if (this.behaviour.mirrored) this.later(replayInput(this.page, this.session, order));
        return;
      case "close":
        return this.close();
    }
  }

  /** The page may be gone by the time that it is told something. */
  private later(work: Promise<unknown>): void {
    work.catch((error: unknown) => this.closed || this.errors.push(`relay: ${String(error)}`));
  }

  private async openPage(context: BrowserContext): Promise<void> {
    const page = (this.page = await context.newPage());
    page.on("pageerror", (error) => this.errors.push(String(error)));
    page.on("console", (message) => message.type() === "error" && this.errors.push(message.text()));
    page.on("popup", (popup) => this.later(this.judgePopup(popup)));
    await page.route("**/*", (route) => this.later(this.answerRequest(route)));
    await page.addInitScript(channelScript);

    this.session = await context.newCDPSession(page);
    this.session.on("Runtime.bindingCalled", ({ payload }) => this.forward(payload));
    await this.session.send("Runtime.enable");
    await this.session.send("Runtime.addBinding", { name: "toRelay" });
    if (this.behaviour.mirrored)
      await mirrorPage(this.session, (png) => this.raise({ type: "picture", png }));
  }

  private forward(payload: string): void {
    const { source, json } = JSON.parse(payload) as { source: string; json: string };
    if (this.frozen) return;
    this.commands.push(String((JSON.parse(json) as { command?: unknown } | null)?.command));
    void this.raise({ type: "message", source, json });
  }

  private deliver(json: string): void {
    for (const watcher of [...this.watchers]) watcher(JSON.parse(json) as HostMessage);
    const expression = `window.chrome?.webview?.dispatchEvent(new MessageEvent("message", { data: JSON.parse(${JSON.stringify(json)}) }))`;
    // A document that is being replaced misses the message, as it would in the real runtime.
    this.session.send("Runtime.evaluate", { expression }).catch(() => {});
  }

  private async answerRequest(route: Route): Promise<void> {
    const uri = route.request().url();
    if (route.request().isNavigationRequest() && (await this.raise({ type: "navigation", uri }))) {
      return route.abort("aborted");
    }
    const filtered = uri.startsWith(String(this.properties.filter).replace(/\*$/, ""));
    const answer = filtered ? await this.raise({ type: "resource", uri }) : null;
    if (!answer) {
      this.escaped.push(uri);
      return route.abort();
    }
    const { status, headers, body } = answer as { status: number; headers: string; body: string };
    const fields = [...headers.matchAll(/^([^:\r\n]+): (.*)$/gm)].map(([, name, value]) => [name, value]);
    await route.fulfill({ status, headers: Object.fromEntries(fields), body: Buffer.from(body, "base64") });
  }

  private async judgePopup(popup: Page): Promise<void> {
    if (!(await this.raise({ type: "new-window" }))) this.escaped.push(popup.url());
    await popup.close();
  }

  /** The program takes messages once a navigation has started. */
  private vouch(): void {
    const signal = (command: string) => this.invoke(command).catch(() => {});
    void this.raise({ type: "navigation", uri: pageOrigin }).then(() => signal("show_settings_window"));
    this.heartbeat = setInterval(() => void signal("settings_heartbeat"), 1000);
  }
}
