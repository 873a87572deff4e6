import { expect, test } from "vitest";
import type { UpdateCheckResult, UpdatePendingPayload } from "../../bridge/results";
import { resultText, type UpdateApi, UpdateFlow } from "./update_flow";

const upToDate: UpdateCheckResult = {
  available: false,
  current_version: "1.3.0",
  latest_version: null,
  notes: null,
  channel: "stable",
  detail: null,
};
const found = { ...upToDate, available: true, latest_version: "1.4.0", notes: "Notas." };

function openPanel() {
  const host = { answer: upToDate, pending(_: UpdatePendingPayload) {}, cleared(_: string) {} };
  const api: UpdateApi = {
    pendingUpdate: async () => null,
    checkForUpdates: async () => host.answer,
    installUpdateNow: () => Promise.reject("Sessão ativa"),
    onUpdatePending: async (handler) => ((host.pending = handler), () => {}),
    onUpdatePendingCleared: async (handler) => ((host.cleared = handler), () => {}),
  };
  const flow = new UpdateFlow(api, () => "1.3.0");
  flow.follow("stable");
  const check = (answer: UpdateCheckResult) => ((host.answer = answer), flow.check());
  return { host, flow, check, shown: () => flow.result.value && resultText(flow.result.value) };
}

test("a failed check or installation leaves the update on offer", async () => {
  const { flow, check, shown } = openPanel();
  await check(found);
  await check({ ...upToDate, detail: "sem rede" });
  expect(flow.error.value).toBe("sem rede");
  await flow.install();
  expect([flow.error.value, flow.installing.value]).toEqual(["Sessão ativa", false]);
  expect(shown()).toBe("Nova versão disponível: 1.4.0. Notas.");
});

test("an answer that comes after a change of channel is dropped", async () => {
  const { flow, check, shown } = openPanel();
  const checked = check(found);
  flow.follow("nightly");
  await checked;
  expect([shown(), flow.checking.value]).toEqual([null, false]);
});

test("events change the result only when they bring news of this channel", async () => {
  const { host, check, shown } = openPanel();
  await check(upToDate);
  host.cleared("stable");
  host.pending({ version: "2.0.0", channel: "nightly" });
  expect(shown()).toBe("Você já está na versão mais recente do canal.");

  await check(found);
  host.pending({ version: "1.4.0", channel: "stable" });
  host.cleared("nightly");
  expect(shown()).toBe("Nova versão disponível: 1.4.0. Notas.");
  host.pending({ version: "1.5.0", channel: "stable" });
  expect(shown()).toBe("Versão 1.5.0 disponível (aguardando sua confirmação). Notas.");
  host.cleared("stable");
  expect(shown()).toBeNull();
});
