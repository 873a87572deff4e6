// Requests, replies and events over the web view's message channel.

type HostMessage =
  | { id: number; ok: true; value: unknown }
  | { id: number; ok: false; error: string }
  | { event: string; listener: number; payload: unknown };

declare const chrome: {
  webview: {
    postMessage(request: { id: number; command: string; args: object }): void;
    addEventListener(type: "message", listener: (event: { data: HostMessage }) => void): void;
  };
};

interface Waiter {
  resolve(value: unknown): void;
  reject(error: string): void;
}

const waiters = new Map<number, Waiter>();
const listeners = new Map<number, { handle(payload: unknown): void }>();
let nextId = 0;

function receive({ data }: { data: HostMessage }): void {
  if ("event" in data) {
    listeners.get(data.listener)?.handle(data.payload);
    return;
  }
  const waiter = waiters.get(data.id);
  waiters.delete(data.id);
  if (data.ok) waiter?.resolve(data.value);
  else waiter?.reject(data.error);
}

function request(command: string, args: object, waiter: Waiter): void {
  if (nextId === 0) chrome.webview.addEventListener("message", receive);
  const id = nextId++;
  waiters.set(id, waiter);
  chrome.webview.postMessage({ id, command, args });
}

/** Resolves with the command's result, or rejects with its error text. */
export function invoke<Result>(command: string, args: object = {}): Promise<Result> {
  return new Promise((resolve, reject) => request(command, args, { resolve, reject }));
}

/** Resolves with the operation that unsubscribes. */
export function listen<Payload>(event: string, handle: (payload: Payload) => void): Promise<() => void> {
  return new Promise((resolve, reject) => {
    const register = (listener: number) => {
      listeners.set(listener, { handle });
      resolve(() => {
        listeners.delete(listener);
        invoke("plugin:event|unlisten", { listener }).catch(() => {});
      });
    };
    request("plugin:event|listen", { event }, { resolve: register, reject });
  });
}
